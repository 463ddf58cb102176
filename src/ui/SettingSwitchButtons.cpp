#include "ui/SettingSwitchButtons.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "frame/types/UiStaticLabelTextType.h"

namespace {

const SettingData& Settings() {
    return *DataManager::Instance()->GetSettingData();
}

} // namespace

MusicButton::MusicButton(engine::GameObject& buttonObject) : OnOffSwitchButton(buttonObject) {
    Draw();
}

bool MusicButton::Watched() const {
    return Settings().OpenMusic();
}

SoundButton::SoundButton(engine::GameObject& buttonObject) : OnOffSwitchButton(buttonObject) {
    Draw();
}

bool SoundButton::Watched() const {
    return Settings().OpenSound();
}

QualityButton::QualityButton(engine::GameObject& buttonObject) : SwitchButton(buttonObject) {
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
