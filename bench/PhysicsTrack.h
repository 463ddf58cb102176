// The runner's track the physics benchmarks step: colliders in three lanes along z
// (solid boards, coin spheres, capsules and trigger boxes in turn), every hundredth a
// kinematic mover. Our engine's scene and the peer library's scene are built from it.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace benchtrack {

enum class PieceKind { Board, Coin, Capsule, Gate };

struct Piece {
    glm::vec3 Position{0.0f};
    PieceKind Kind = PieceKind::Board;
    bool Trigger = false;
    bool Mover = false;
};

// How far a mover goes along z at each step, turning back every other step.
constexpr float MoverStride = 2.0f;
// Sizes: a board is 2 x 1 x 0.1, a gate a unit cube, coins and capsules have radius 0.5
// and capsules are 2 high along y.
constexpr glm::vec3 BoardSize{2.0f, 1.0f, 0.1f};
constexpr float Radius = 0.5f;
constexpr float CapsuleHeight = 2.0f;

inline std::vector<Piece> Layout(int count) {
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float lane = static_cast<float>(i % 3 - 1) * 2.5f;
        const auto kind = static_cast<PieceKind>(i % 4);
        pieces.push_back(Piece{{lane, 0.5f, static_cast<float>(i) * 0.6f},
                               kind,
                               kind == PieceKind::Coin || kind == PieceKind::Gate,
                               i % 100 == 0});
    }
    return pieces;
}

} // namespace benchtrack
