/*
 * Fills the bank from its stored fields, each read under the member's own name, then prepares the
 * common texts for display. Init works on what Load stored, so it has to run after it, and again
 * after another Load.
 */
#include "services/LocalizationDataElementConfig.h"

#include "engine/assets/FieldReader.h"

#include <algorithm>

void LocalizationDataElementConfig::Load(const engine::FieldReader& fields) {
    using Strings = std::vector<std::string>;
    Key = fields.Get<std::string>("Key");
    CharacterDescribeArray = fields.Get<Strings>("CharacterDescribeArray");
    CharacterTypePriceArray = fields.Get<Strings>("CharacterTypePriceArray");
    CharacterNameArray = fields.Get<Strings>("CharacterNameArray");
    CharacterTypeNameArray = fields.Get<Strings>("CharacterTypeNameArray");
    ThemeDescribeArray = fields.Get<Strings>("ThemeDescribeArray");
    ThemeNameArray = fields.Get<Strings>("ThemeNameArray");
    VendingMachineNameArray = fields.Get<Strings>("VendingMachineNameArray");
    AbilityNameArray = fields.Get<Strings>("AbilityNameArray");
    AbilityDescribeArray = fields.Get<Strings>("AbilityDescribeArray");
    MissionDescribeArray = fields.Get<Strings>("MissionDescribeArray");
    CommonLabelTextArray = fields.Get<Strings>("CommonLabelTextArray");
    TipTextArray = fields.Get<Strings>("TipTextArray");
    TutorialMessageArray = fields.Get<Strings>("TutorialMessageArray");
}

void LocalizationDataElementConfig::Init() {
    for (std::string& text : CommonLabelTextArray) {
        // Swaps one character for another in place, so "A@B" becomes two lines and keeps its
        // length of 3. A second run finds no "@" and changes nothing.
        std::replace(text.begin(), text.end(), '@', '\n');
    }
}
