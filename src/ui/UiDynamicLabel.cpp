/*
 * Builds one string from alternating words and stored values. The constructor turns keys into text
 * types and checks the counts, the UpdateDynamicLabel overloads fill slots without touching the
 * screen, and Update joins everything in a reused buffer and sets the label. Words are kept as
 * types and not as text, so a rebuild after a language change picks up the new bank.
 */
#include "ui/UiDynamicLabel.h"

#include "frame/GlobalStringConst.h"
#include "services/LocalizationManager.h"

#include <stdexcept>

namespace {

// Runs in the constructor's initialiser list, so a bad configuration throws before any slot
// exists.
std::vector<UiStaticLabelTextType> WordTypes(const UiDynamicLabelConfig& config) {
    // Three keys need two slots: 2 + 1 < 3 is false and passes, while one slot gives 2 < 3 and
    // throws. Extra slots pass, but their values are never printed. The empty test is separate
    // because the count test lets zero keys through.
    if (config.StaticLabelTextKeyArray.empty() ||
        config.DynamicLabelTextTypeArray.size() + 1 < config.StaticLabelTextKeyArray.size()) {
        throw std::invalid_argument("a dynamic label needs a key and a slot between every two keys");
    }
    std::vector<UiStaticLabelTextType> types;
    types.reserve(config.StaticLabelTextKeyArray.size());
    for (const std::string& key : config.StaticLabelTextKeyArray) {
        const auto found = GlobalStringConst::StaticLabelTextDic.find(key);
        if (found == GlobalStringConst::StaticLabelTextDic.end()) {
            throw std::invalid_argument("'" + key + "' is not a static label key");
        }
        types.push_back(found->second);
    }
    return types;
}

} // namespace

UiDynamicLabel::UiDynamicLabel(engine::Label* label, const UiDynamicLabelConfig& config)
    : UiLabel(label), m_wordTypes(WordTypes(config)), m_labelStringCache(config.CacheLength) {
    m_dynamicLabelTextElementArray.reserve(config.DynamicLabelTextTypeArray.size());
    // Slots keep the configuration's order, so a slot's index is its place in that array.
    for (const UiDynamicLabelTextType type : config.DynamicLabelTextTypeArray) {
        m_dynamicLabelTextElementArray.emplace_back(type);
    }
}

UiDynamicLabelTextElement& UiDynamicLabel::Slot(int index) {
    // A negative index becomes a huge unsigned number, so at() rejects it too.
    return m_dynamicLabelTextElementArray.at(static_cast<std::size_t>(index));
}

const UiDynamicLabelTextElement& UiDynamicLabel::Element(int index) const {
    return m_dynamicLabelTextElementArray.at(static_cast<std::size_t>(index));
}

void UiDynamicLabel::UpdateDynamicLabel(int index, int value) {
    Slot(index).UpdateValue(value);
}

void UiDynamicLabel::UpdateDynamicLabel(int index, float value) {
    Slot(index).UpdateValue(value);
}

void UiDynamicLabel::UpdateDynamicLabel(int index, std::string_view value) {
    Slot(index).UpdateValue(value);
}

void UiDynamicLabel::UpdateDynamicLabel(int index, UiStaticLabelTextType value) {
    Slot(index).UpdateValue(value);
}

void UiDynamicLabel::AppendValue(const UiDynamicLabelTextElement& element) {
    switch (element.Type) {
    case UiDynamicLabelTextType::floatText:
        m_labelStringCache.Append(element.GetFloatValue());
        break;
    case UiDynamicLabelTextType::intText:
        m_labelStringCache.Append(element.GetIntValue());
        break;
    case UiDynamicLabelTextType::stringText:
        m_labelStringCache.Append(std::string_view(element.GetStringValue()));
        break;
    case UiDynamicLabelTextType::staticText:
        // Looked up at each rebuild, so a static text held in a slot also follows the language.
        m_labelStringCache.Append(std::string_view(
            LocalizationManager::Instance()->CurTextBank().GetStaticLabelText(element.GetStaticTypeValue())));
        break;
    }
}

void UiDynamicLabel::Update() {
    m_labelStringCache.Clear();
    if (!m_showNull) {
        const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
        // Cannot wrap below zero, since the constructor refuses a label without words.
        const std::size_t last = m_wordTypes.size() - 1;
        // With three words, last is 2: word 0, value 0, word 1, value 1, and word 2 after the
        // loop. The constructor's count check keeps the unchecked slot index in range.
        for (std::size_t i = 0; i < last; ++i) {
            m_labelStringCache.Append(std::string_view(bank.GetStaticLabelText(m_wordTypes[i])));
            AppendValue(m_dynamicLabelTextElementArray[i]);
        }
        m_labelStringCache.Append(std::string_view(bank.GetStaticLabelText(m_wordTypes[last])));
    }
    // Also reached while the label is set to show nothing; the cleared buffer then blanks the old
    // text.
    m_label->SetText(m_labelStringCache.GetString());
}

void UiDynamicLabel::UpdateLanguage() {
    UiLabel::UpdateLanguage();
    Update();
}
