// The text bank in use: views of the arrays of one loaded language bank, and the lookups
// the records, labels and panels read their texts through. Built by LocalizationManager.
#pragma once

#include "frame/types/UiStaticLabelTextType.h"

#include <span>
#include <string>
#include <string_view>

struct LocalizationDataElementConfig;

class LocalizationDataElement {
public:
    LocalizationDataElement() = default;
    // Refers to the bank's arrays; `bank` must outlive this.
    explicit LocalizationDataElement(const LocalizationDataElementConfig& bank);

    // Every lookup but GetTipText requires an index inside its array and throws
    // std::out_of_range otherwise (also before a bank is chosen).
    const std::string& GetCharacterDescribe(int id) const;
    const std::string& GetCharacterName(int id) const;
    const std::string& GetCharacterTypeName(int id) const;
    const std::string& GetCharacterTypePrice(int id) const;
    const std::string& GetThemeDescribe(int id) const;
    const std::string& GetThemeName(int id) const;
    const std::string& GetVendingMachineName(int id) const;
    const std::string& GetAbilityName(int id) const;
    const std::string& GetAbilityDescribe(int id) const;
    const std::string& GetTaskDescribe(int id) const;
    const std::string& GetStaticLabelText(UiStaticLabelTextType type) const;
    // By a key of GlobalStringConst::StaticLabelTextDic.
    const std::string& GetStaticLabelText(std::string_view key) const;
    // The empty text for an id outside the tips.
    const std::string& GetTipText(int id) const;
    const std::string& GetTutorialMessage(int index) const;
    std::span<const std::string> TutorialMessages() const { return m_tutorialMessageArray; }
    const std::string& GetKey() const;

private:
    using Texts = std::span<const std::string>;

    const std::string* m_key = nullptr;
    Texts m_characterDescribeArray;
    Texts m_characterTypePriceArray;
    Texts m_characterNameArray;
    Texts m_characterTypeNameArray;
    Texts m_themeDescribeArray;
    Texts m_themeNameArray;
    Texts m_vendingMachineNameArray;
    Texts m_abilityNameArray;
    Texts m_abilityDescribeArray;
    Texts m_missionDescribeArray;
    Texts m_commonLabelTextArray;
    Texts m_tipTextArray;
    Texts m_tutorialMessageArray;
};
