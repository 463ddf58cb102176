// The party's time left, as hours, minutes and seconds between the words of its label's
// configuration: a screen hands it the label object (which carries an
// AutoCreateDynamicLabel) and calls Update with the ticks left while it shows.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>

class AutoCreateDynamicLabel;

class TimeCountDownLabel {
public:
    // `obj` must carry an AutoCreateDynamicLabel with three int slots; starts shown.
    explicit TimeCountDownLabel(engine::GameObject* obj);

    // While shown: hours, minutes within the hour and seconds within the minute of
    // `lastTime` (ticks) into slots 0, 1, 2, and the text rebuilt.
    void Update(std::int64_t lastTime);
    // Activates the label object if it is hidden; Hide deactivates it if it shows.
    void Show();
    void Hide();

private:
    engine::Handle<engine::GameObject> m_baseObject;
    // The component that owns the dynamic label, so the label is never reached after it.
    engine::Handle<AutoCreateDynamicLabel> m_dynamicLabel;
    bool m_show = true;
};
