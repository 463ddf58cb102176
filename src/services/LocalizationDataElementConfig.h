// One language's text bank as shipped: an array of strings per kind of text. The
// localization manager loads the bank of the chosen language and runs Init once.
#pragma once

#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct LocalizationDataElementConfig {
    std::string Key;
    std::vector<std::string> CharacterDescribeArray;
    std::vector<std::string> CharacterTypePriceArray;
    std::vector<std::string> CharacterNameArray;
    std::vector<std::string> CharacterTypeNameArray;
    std::vector<std::string> ThemeDescribeArray;
    std::vector<std::string> ThemeNameArray;
    std::vector<std::string> VendingMachineNameArray;
    std::vector<std::string> AbilityNameArray;
    std::vector<std::string> AbilityDescribeArray;
    std::vector<std::string> MissionDescribeArray;
    std::vector<std::string> CommonLabelTextArray;
    std::vector<std::string> TipTextArray;
    std::vector<std::string> TutorialMessageArray;

    // Every field is required.
    void Load(const engine::FieldReader& fields);
    // Turns each "@" of the common texts into a line break; the other arrays stay as stored.
    void Init();
};
