// The state an application keeps for the life of one engine (the game's bus, clocks,
// tables). The engine owns it once attached and frees it after the world, so objects
// that let go of it in their destructors still find it; debug builds ask it at the end
// of every frame whether everything it lent out during the frame came back.
#pragma once

namespace engine {

class AppContext {
public:
    virtual ~AppContext() = default;

    // Called after the cleanup phase of each frame in debug builds; throws to report
    // what was left checked out.
    virtual void CheckEndOfFrame() const {}
};

} // namespace engine
