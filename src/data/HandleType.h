// The steering sensitivity setting: how far a drag must go to move the queue one unit.
// The settings record holds it and sets the drag input's steering unit from it.
#pragma once

enum class HandleType {
    Low,
    Middle,
    High,
};
