// The loading screen's tips: a random tip of the text bank a little after the screen opens
// and a new one every four seconds while it shows. It follows the language like the other
// labels (it registers with the label list when made): new font, empty text, the next tip
// four seconds later.
#pragma once

#include "ui/UiLabel.h"

#include <cstdint>

class TipLabel : public UiLabel {
public:
    // The loading screen shows tips 0 to 17.
    static constexpr int TipCount = 18;

    explicit TipLabel(engine::Label* tipLabel);

    // Every frame while the loading screen shows.
    void Update();
    // When the loading screen opens: the first tip follows a little over a second later.
    void FirstShow();
    // The language refresh.
    void UpdateLanguage() override;

    std::int64_t LastShowTime() const { return m_lastShowTime; }

private:
    std::int64_t m_lastShowTime = 0;
};
