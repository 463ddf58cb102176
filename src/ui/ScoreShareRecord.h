// The score screen's row offering to share the run's recording: shown exactly while the
// run holds a recording to share.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class ScoreShareRecord {
public:
    // The row starts hidden.
    explicit ScoreShareRecord(engine::GameObject& row);
    void Update();
    bool IsShow() const { return m_show; }

private:
    engine::Handle<engine::GameObject> m_baseObject;
    bool m_show = false;
};
