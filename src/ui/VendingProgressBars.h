// The two bars of a vending machine: its output (the coins it makes an hour, filled by its
// level of the three) and its store (the coins waiting, filled by the capacity). Each is a
// filled sprite on the bar's object with its figures on "ProgressLabel" and a "SpeedUpIcon"
// that shows from the first update on; the fill slides a twentieth of the bar a frame.
// The vending machine displays build and tick them.
#pragma once

#include "engine/core/Handle.h"
#include "ui/SlidingFill.h"

namespace engine {
class GameObject;
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

class VendingProgressBar {
public:
    VendingProgressBar(const VendingProgressBar&) = delete;
    VendingProgressBar& operator=(const VendingProgressBar&) = delete;

protected:
    // The speed-up icon hidden, the fill empty.
    explicit VendingProgressBar(const engine::PartScope& bar);
    ~VendingProgressBar() = default;

    // Rebuilds the figures, slides the fill one frame towards `target` and shows the icon.
    void UpdateProcess(float target);

    engine::Handle<AutoCreateDynamicLabel> m_processDynamicLabel;

private:
    engine::Handle<engine::Sprite> m_process;
    engine::Handle<engine::GameObject> m_speedUpObj;
    SlidingFill m_fill;
    bool m_showSpeedUp = false;
};

class ThemeOutPutProgress final : public VendingProgressBar {
public:
    explicit ThemeOutPutProgress(const engine::PartScope& bar) : VendingProgressBar(bar) {}
    // The label reads the coins an hour; the fill is the level of the most.
    void Update(int curSpeed, int curLevel, int maxLevel);
};

class ThemeStoreProgress final : public VendingProgressBar {
public:
    explicit ThemeStoreProgress(const engine::PartScope& bar) : VendingProgressBar(bar) {}
    // The label reads the coins stored and the capacity; an empty capacity leaves it empty.
    void Update(int maxStore, int curStore);
};
