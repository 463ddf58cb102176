/*
 * Draws each switch from the settings record, which it reads and does not write. Music and sound
 * supply only the value to watch and leave the rest to their base, while quality compares and
 * draws here.
 */
#include "ui/SettingSwitchButtons.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "frame/types/UiStaticLabelTextType.h"

namespace {

const SettingData& Settings() {
    return *DataManager::Instance()->GetSettingData();
}

} // namespace

MusicButton::MusicButton(const engine::PartScope& button) : OnOffSwitchButton(button) {
    // Drawn here because a virtual call made in the base constructor could not yet reach this
    // class's Watched.
    Draw();
}

bool MusicButton::Watched() const {
    return Settings().OpenMusic();
}

SoundButton::SoundButton(const engine::PartScope& button) : OnOffSwitchButton(button) {
    Draw();
}

bool SoundButton::Watched() const {
    return Settings().OpenSound();
}

QualityButton::QualityButton(const engine::PartScope& button) : SwitchButton(button) {
    // Draws without comparing: a setting of LowQuality equals the initial state, so Update alone
    // would leave the text undrawn.
    Draw(Settings().QualityType());
}

void QualityButton::Update() {
    if (const CustomQualityType quality = Settings().QualityType(); quality != m_curState) {
        Draw(quality);
    }
}

void QualityButton::Draw(CustomQualityType quality) {
    m_curState = quality;
    ShowText(quality == CustomQualityType::HighQuality ? UiStaticLabelTextType::High
                                                       : UiStaticLabelTextType::Low);
}
