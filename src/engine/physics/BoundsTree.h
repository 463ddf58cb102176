// A dynamic tree of fattened bounds, kept balanced by rotations: the physics world's broad
// phase. The physics world inserts a collider's bounds grown by a margin, moves it only
// when its bounds leave them, and asks which colliders' fattened bounds overlap a box.
#pragma once

#include "engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class BoundsTree {
public:
    static constexpr std::int32_t None = -1;

    // Room for `leaves` entries at once, so that neither inserting them nor querying among
    // them allocates.
    void Reserve(std::size_t leaves);
    // Adds an item with its fattened bounds; returns its proxy.
    std::int32_t Insert(const Bounds& fat, Collider* item);
    void Remove(std::int32_t proxy);
    const Bounds& FatBounds(std::int32_t proxy) const { return m_nodes[static_cast<std::size_t>(proxy)].Box; }

    // Calls visit(item) for every item whose fattened bounds meet the box.
    template <class Visit>
    void Query(const Bounds& box, Visit&& visit) const {
        if (m_root == None) {
            return;
        }
        m_stack.clear();
        m_stack.push_back(m_root);
        while (!m_stack.empty()) {
            const Node& node = m_nodes[static_cast<std::size_t>(m_stack.back())];
            m_stack.pop_back();
            if (!node.Box.Intersects(box)) {
                continue;
            }
            if (node.Left == None) {
                visit(node.Item);
            } else {
                m_stack.push_back(node.Left);
                m_stack.push_back(node.Right);
            }
        }
    }

private:
    struct Node {
        Bounds Box;
        Collider* Item = nullptr;
        std::int32_t Parent = None; // the next free node while free
        std::int32_t Left = None;   // None for a leaf
        std::int32_t Right = None;
        std::int32_t Height = 0;
    };

    Node& At(std::int32_t index) { return m_nodes[static_cast<std::size_t>(index)]; }
    std::int32_t Allocate();
    void Free(std::int32_t index);
    void InsertLeaf(std::int32_t leaf);
    void RemoveLeaf(std::int32_t leaf);
    // Refits the ancestors of a node from its parent up, balancing each on the way.
    void Refit(std::int32_t index);
    std::int32_t Balance(std::int32_t index);
    std::int32_t Rotate(std::int32_t top, std::int32_t up, bool upIsRight);

    std::vector<Node> m_nodes;
    std::int32_t m_root = None;
    std::int32_t m_free = None;
    mutable std::vector<std::int32_t> m_stack;
};

} // namespace engine
