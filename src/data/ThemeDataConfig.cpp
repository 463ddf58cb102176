/*
 * Reads the island rows and marks each theme in a table as it appears, so that a repeated island
 * fails at its own row and a missing one is found after the last row. ThemeData relies on this to
 * fill all its slots.
 */
#include "data/ThemeDataConfig.h"

#include "data/ConfigEnumNames.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"

#include <array>
#include <span>

void ThemeDataConfig::Load(const engine::FieldReader& fields) {
    constexpr auto islandCount = static_cast<std::size_t>(ThemeType::ThemeCount);
    // Offers GetEnum only the first islandCount names, so that the resulting type can index the
    // table.
    const std::span<const std::string_view> islands(ThemeTypeNames.data(), islandCount);
    std::array<bool, islandCount> listed{};
    ConfigElementList.clear();
    for (const engine::FieldReader& row : fields.Elements("ConfigElementList")) {
        ThemeDataConfigElement element;
        element.Name = row.GetOr<std::string>("Name", "");
        element.Type = static_cast<ThemeType>(row.GetEnum("Type", islands));
        element.Rank = row.Get<int>("Rank");
        element.UIOrder = row.Get<int>("UIOrder");
        // A reference, so setting it below marks the table itself.
        bool& seen = listed[static_cast<std::size_t>(element.Type)];
        if (seen) {
            row.Fail("Type", "lists an island that an earlier row lists");
        }
        seen = true;
        ConfigElementList.push_back(std::move(element));
    }
    for (std::size_t type = 0; type < islandCount; ++type) {
        if (!listed[type]) {
            throw engine::ContentError(fields.Context() + ": ConfigElementList has no row for island " +
                                       std::string(ThemeTypeNames[type]));
        }
    }
}
