/*
 * Reads the types, then the characters, then the egg ids, refusing entries that CharacterData
 * could not index or look up. The order matters because each stage is checked against the one
 * before: characters name types, and eggs name characters. The steps after a check rely on a
 * failure ending the load, which can leave the lists partly filled.
 */
#include "data/CharacterDataConfig.h"

#include "data/ConfigEnumNames.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"

#include <set>
#include <span>
#include <string>

void CharacterDataConfig::Load(const engine::FieldReader& fields) {
    // Cuts the name table off at ThemeCount, so a type can be given only a theme that precedes it.
    const std::span<const std::string_view> islands(ThemeTypeNames.data(),
                                                    static_cast<std::size_t>(::ThemeType::ThemeCount));
    const std::vector<engine::FieldReader> typeRows = fields.Elements("CharacterTypeList");
    const auto typeCount = static_cast<int>(typeRows.size());
    std::vector<bool> typeListed(typeRows.size(), false);
    std::vector<bool> orderTaken(typeRows.size(), false);
    CharacterTypeList.clear();
    for (const engine::FieldReader& row : typeRows) {
        CharacterTypeConfigElement type;
        type.TypeId = row.Get<int>("TypeId");
        type.Order = row.Get<int>("Order");
        type.Rank = row.Get<int>("Rank");
        type.AbilityType = static_cast<BuffType>(row.GetEnum("AbilityType", BuffTypeNames));
        type.ThemeType = static_cast<::ThemeType>(row.GetEnum("ThemeType", islands));
        type.DeadEffectType =
            static_cast<::DeadEffectType>(row.GetEnum("DeadEffectType", DeadEffectTypeNames));
        type.HeadLength = row.Get<float>("HeadLength");
        type.TailLength = row.Get<float>("TailLength");
        // The range test comes first because the flag lookup would otherwise index outside the
        // vector. As there are as many rows as ids, refusing repeats also means that no id is
        // missing.
        if (type.TypeId < 0 || type.TypeId >= typeCount ||
            typeListed[static_cast<std::size_t>(type.TypeId)]) {
            row.Fail("TypeId", "must be one of 0 to " + std::to_string(typeCount - 1) + ", each once");
        }
        typeListed[static_cast<std::size_t>(type.TypeId)] = true;
        // Must match the position rule in CharacterData::Build. With 4 types, Order −1 and Order 3
        // both claim position 3, so the second row is refused.
        const int position = type.Order < 0 ? typeCount - 1 : type.Order;
        if (position >= typeCount || orderTaken[static_cast<std::size_t>(position)]) {
            row.Fail("Order", "must be a free display position below " + std::to_string(typeCount));
        }
        orderTaken[static_cast<std::size_t>(position)] = true;
        CharacterTypeList.push_back(type);
    }

    CharacterList.clear();
    std::set<int> ids;
    std::vector<bool> typeHasCharacter(CharacterTypeList.size(), false);
    for (const engine::FieldReader& row : fields.Elements("CharacterList")) {
        CharacterDataConfigElement character;
        character.Id = row.Get<int>("Id");
        character.CrazyLevel = row.Get<int>("CrazyLevel");
        character.TypeId = row.Get<int>("TypeId");
        if (character.Id < 0) {
            row.Fail("Id", "must not be negative (negative ids stand for a locked place)");
        }
        // insert reports false for an id already present, so one call both tests and records it;
        // the set serves the egg check later.
        if (!ids.insert(character.Id).second) {
            row.Fail("Id", "repeats the id " + std::to_string(character.Id));
        }
        if (character.TypeId < 0 || character.TypeId >= typeCount) {
            row.Fail("TypeId", "names no character type");
        }
        typeHasCharacter[static_cast<std::size_t>(character.TypeId)] = true;
        CharacterList.push_back(character);
    }
    // A type without characters would leave an empty id list, and
    // CharacterData::GetCharacterIdBelongType takes its first element. This can be judged only
    // after all characters are read.
    for (std::size_t type = 0; type < typeHasCharacter.size(); ++type) {
        if (!typeHasCharacter[type]) {
            throw engine::ContentError(fields.Context() + ": character type " + std::to_string(type) +
                                       " has no character in CharacterList");
        }
    }

    EggCharacterArray = fields.Get<std::vector<int>>("EggCharacterArray");
    // CharacterData::GetNextEggCharacter looks these ids up with a call that throws for an
    // unlisted one, so they are refused here at load.
    for (const int id : EggCharacterArray) {
        if (!ids.contains(id)) {
            fields.Fail("EggCharacterArray",
                        "names the character " + std::to_string(id) + ", which is not listed");
        }
    }
    BoxCharacter = fields.GetOr<int>("BoxCharacter", 0);
}
