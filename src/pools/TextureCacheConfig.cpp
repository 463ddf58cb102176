/*
 * Fills the record field by field, folders first and then counts, with each count checked against
 * a lower limit as it is read. Source is set before anything else, from the reader's context.
 */
#include "pools/TextureCacheConfig.h"

#include "engine/assets/FieldReader.h"

namespace {

// Hands a count below `least` to Fail under its key. With least 1 a count of 0 is refused; with
// least 0 only negatives are.
int ReadCount(const engine::FieldReader& fields, const char* key, int least) {
    const int count = fields.Get<int>(key);
    if (count < least) {
        fields.Fail(key, least > 0 ? "must be at least 1: start-up loads every picture of its folder"
                                   : "must not be negative");
    }
    return count;
}

} // namespace

void TextureCacheConfig::Load(const engine::FieldReader& fields) {
    Source = fields.Context();
    ThemeFornoticePath = fields.Get<std::string>("ThemeFornoticePath");
    CharacterPath = fields.Get<std::string>("CharacterPath");
    VendingPath = fields.Get<std::string>("VendingPath");
    AbilityPath = fields.Get<std::string>("AbilityPath");
    SharePath = fields.Get<std::string>("SharePath");
    PosterPath = fields.Get<std::string>("PosterPath");
    PosterViewPath = fields.Get<std::string>("PosterViewPath");
    ThemePath = fields.Get<std::string>("ThemePath");

    ThemeFornoticeNum = ReadCount(fields, "ThemeFornoticeNum", 1);
    CharacterNum = ReadCount(fields, "CharacterNum", 1);
    VendingNum = ReadCount(fields, "VendingNum", 1);
    AbilityNum = ReadCount(fields, "AbilityNum", 1);
    ShareNum = ReadCount(fields, "ShareNum", 1);
    // Posters load one at a time on request, outside the start-up steps, so having none is
    // allowed.
    PosterNum = ReadCount(fields, "PosterNum", 0);
    PosterViewNum = ReadCount(fields, "PosterViewNum", 0);
    ThemePathNum = ReadCount(fields, "ThemePathNum", 1);
}
