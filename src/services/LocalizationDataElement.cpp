/*
 * Answers text lookups by index from views into a loaded bank, without copying a string. Nearly
 * all of them go through At, which checks the index and names the array in its error. Labels can
 * also be asked for by key, which is first turned into a label type. A default-built element has
 * empty views and no key, so the checked lookups throw until one built from a bank takes its
 * place.
 */
#include "services/LocalizationDataElement.h"

#include "frame/GlobalStringConst.h"
#include "services/LocalizationDataElementConfig.h"

#include <stdexcept>

namespace {

// The returned reference points into the bank, so it lasts only as long as the bank's strings stay
// where they are.
const std::string& At(std::span<const std::string> texts, int index, const char* array) {
    // With 3 texts the indexes 0 to 2 pass; 3 throws with "no entry 3 of 3" in its message.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
        throw std::out_of_range(std::string("text bank ") + array + ": no entry " + std::to_string(index) +
                                " of " + std::to_string(texts.size()));
    }
    return texts[static_cast<std::size_t>(index)];
}

} // namespace

// The key is held by pointer so that null can mean that no bank is chosen. Loading the bank again
// replaces its arrays and leaves these views dangling, so a new element must be built after each
// load.
LocalizationDataElement::LocalizationDataElement(const LocalizationDataElementConfig& bank)
    : m_key(&bank.Key), m_characterDescribeArray(bank.CharacterDescribeArray),
      m_characterTypePriceArray(bank.CharacterTypePriceArray), m_characterNameArray(bank.CharacterNameArray),
      m_characterTypeNameArray(bank.CharacterTypeNameArray), m_themeDescribeArray(bank.ThemeDescribeArray),
      m_themeNameArray(bank.ThemeNameArray), m_vendingMachineNameArray(bank.VendingMachineNameArray),
      m_abilityNameArray(bank.AbilityNameArray), m_abilityDescribeArray(bank.AbilityDescribeArray),
      m_missionDescribeArray(bank.MissionDescribeArray), m_commonLabelTextArray(bank.CommonLabelTextArray),
      m_tipTextArray(bank.TipTextArray), m_tutorialMessageArray(bank.TutorialMessageArray) {}

const std::string& LocalizationDataElement::GetCharacterDescribe(int id) const {
    return At(m_characterDescribeArray, id, "CharacterDescribeArray");
}

const std::string& LocalizationDataElement::GetCharacterName(int id) const {
    return At(m_characterNameArray, id, "CharacterNameArray");
}

const std::string& LocalizationDataElement::GetCharacterTypeName(int id) const {
    return At(m_characterTypeNameArray, id, "CharacterTypeNameArray");
}

// The price comes back as the bank's text, not as a number.
const std::string& LocalizationDataElement::GetCharacterTypePrice(int id) const {
    return At(m_characterTypePriceArray, id, "CharacterTypePriceArray");
}

const std::string& LocalizationDataElement::GetThemeDescribe(int id) const {
    return At(m_themeDescribeArray, id, "ThemeDescribeArray");
}

const std::string& LocalizationDataElement::GetThemeName(int id) const {
    return At(m_themeNameArray, id, "ThemeNameArray");
}

const std::string& LocalizationDataElement::GetVendingMachineName(int id) const {
    return At(m_vendingMachineNameArray, id, "VendingMachineNameArray");
}

const std::string& LocalizationDataElement::GetAbilityName(int id) const {
    return At(m_abilityNameArray, id, "AbilityNameArray");
}

const std::string& LocalizationDataElement::GetAbilityDescribe(int id) const {
    return At(m_abilityDescribeArray, id, "AbilityDescribeArray");
}

// Tasks are the bank's missions: the id indexes MissionDescribeArray.
const std::string& LocalizationDataElement::GetTaskDescribe(int id) const {
    return At(m_missionDescribeArray, id, "MissionDescribeArray");
}

const std::string& LocalizationDataElement::GetStaticLabelText(UiStaticLabelTextType type) const {
    // The enumerator's number is the index, so the order of the enumeration must match the order
    // of the bank's common texts.
    return At(m_commonLabelTextArray, static_cast<int>(type), "CommonLabelTextArray");
}

// Can fail in two ways: the key is unknown, or it is known but the bank's array is too short for
// its type, which At reports.
const std::string& LocalizationDataElement::GetStaticLabelText(std::string_view key) const {
    const auto found = GlobalStringConst::StaticLabelTextDic.find(key);
    if (found == GlobalStringConst::StaticLabelTextDic.end()) {
        throw std::out_of_range("no common text has the key \"" + std::string(key) + "\"");
    }
    return GetStaticLabelText(found->second);
}

const std::string& LocalizationDataElement::GetTipText(int id) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string NoTip;
    // The negative test comes first, so the cast sees only ids from 0 up.
    return id < 0 || static_cast<std::size_t>(id) >= m_tipTextArray.size()
               ? NoTip
               : m_tipTextArray[static_cast<std::size_t>(id)];
}

const std::string& LocalizationDataElement::GetTutorialMessage(int index) const {
    return At(m_tutorialMessageArray, index, "TutorialMessageArray");
}

const std::string& LocalizationDataElement::GetKey() const {
    // Tests the pointer, not the text, so a bank whose key is empty still counts as chosen.
    if (!m_key) {
        throw std::out_of_range("no text bank is chosen yet");
    }
    return *m_key;
}
