// The switches of the settings screen: music and sound (on/off text and icon) and the
// graphics quality (high or low text), each following its setting in the settings
// record. The settings screen builds them over its buttons and ticks them.
#pragma once

#include "data/CustomQualityType.h"
#include "ui/SwitchButton.h"

class MusicButton final : public OnOffSwitchButton {
public:
    explicit MusicButton(const engine::PartScope& button);

private:
    bool Watched() const override;
};

class SoundButton final : public OnOffSwitchButton {
public:
    explicit SoundButton(const engine::PartScope& button);

private:
    bool Watched() const override;
};

class QualityButton final : public SwitchButton {
public:
    explicit QualityButton(const engine::PartScope& button);
    void Update() override;
    CustomQualityType ShownState() const { return m_curState; }

private:
    void Draw(CustomQualityType quality);

    CustomQualityType m_curState = CustomQualityType::LowQuality;
};
