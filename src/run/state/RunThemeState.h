// The island the run shows now and every island shown in this run, in order. The UFO
// item picks the next island through it; the camera, the queue and the ambience read it.
#pragma once

#include "frame/types/ThemeType.h"
#include "run/state/RunState.h"

#include <vector>

class RunThemeState final : public RunState {
public:
    RunThemeState() { Init(); }
    void Init() override;
    void Reset() override;
    // Draws an unlocked island other than the last one shown, when there is more than one.
    void UpdateTheme();
    const std::vector<ThemeType>& ShowThemeList() const { return m_showThemeList; }

    ThemeType CurThemeType = ThemeType::ThemeCity;

private:
    std::vector<ThemeType> m_showThemeList;
};
