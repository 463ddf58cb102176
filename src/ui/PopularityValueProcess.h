// The popularity bar of the hub screen's top bar: the filled bar ("Process") shows the share
// of the current level gathered, sliding towards it a little each frame, and the level label
// ("PopularityLevelLabel") reads "Lv.3" (or "等级3" in simplified Chinese). The hub screen's
// top bar builds it and ticks it while shown.
#pragma once

#include "engine/core/Handle.h"
#include "frame/SpeedString.h"
#include "ui/LanguageChangeListener.h"
#include "ui/SlidingFill.h"

namespace engine {
class Label;
class PartScope;
class Sprite;
} // namespace engine

class PopularityValueProcess final : public LanguageChangeListener {
public:
    // Binds the bar and the level label under the bar's place; the fill starts empty.
    explicit PopularityValueProcess(const engine::PartScope& bar);

    // Moves the fill, then, when the popularity points changed, the level and the target.
    void Update();

    // The share of a level gathered: `cur` of `goal` points, a goal of 0 or less filling the
    // bar and a negative gathered count reading 0.
    static float ShareOf(int cur, int goal);

private:
    void OnLanguageChange() override;
    void UpdateProcess();
    void UpdateLevelLabel(int level);

    engine::Handle<engine::Label> m_levelLabel;
    engine::Handle<engine::Sprite> m_process;
    SpeedString m_levelSpeedString{5};
    int m_cachePopularityValue = -1;
    int m_cacheLevel = 0;
    SlidingFill m_fill;
};
