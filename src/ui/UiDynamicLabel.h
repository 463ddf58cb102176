// A label that composes fixed words of the text bank with values: word 0, value 0,
// word 1, ..., the last word. Screens store values in its slots and call Update when they
// want the text rebuilt; a language refresh rebuilds it with the new words. Rebuilding
// reuses one buffer, so a steady screen re-texting it every frame allocates nothing.
#pragma once

#include "frame/SpeedString.h"
#include "frame/types/UiStaticLabelTextType.h"
#include "ui/UiDynamicLabelConfig.h"
#include "ui/UiDynamicLabelTextElement.h"
#include "ui/UiLabel.h"

#include <string_view>
#include <vector>

class UiDynamicLabel : public UiLabel {
public:
    // A configuration with no key, a key outside the static label table or too few slots
    // is a caller's mistake (std::invalid_argument); content is checked when it loads.
    UiDynamicLabel(engine::Label* label, const UiDynamicLabelConfig& config);

    // Stores a value in slot `index` (std::out_of_range outside the slots); the text
    // changes at the next Update.
    void UpdateDynamicLabel(int index, int value);
    void UpdateDynamicLabel(int index, float value);
    void UpdateDynamicLabel(int index, std::string_view value);
    void UpdateDynamicLabel(int index, UiStaticLabelTextType value);

    // Rebuilds the text from the stored values and sets it.
    void Update();
    // The font, then the same rebuild.
    void UpdateLanguage() override;
    // While set, every rebuild sets the empty text.
    void ShowNull(bool isShowNull) { m_showNull = isShowNull; }

    const UiDynamicLabelTextElement& Element(int index) const;

private:
    UiDynamicLabelTextElement& Slot(int index);
    void AppendValue(const UiDynamicLabelTextElement& element);

    // The common text of each configured key, looked up once.
    std::vector<UiStaticLabelTextType> m_wordTypes;
    std::vector<UiDynamicLabelTextElement> m_dynamicLabelTextElementArray;
    SpeedString m_labelStringCache;
    bool m_showNull = false;
};
