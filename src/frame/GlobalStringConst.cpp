/*
 * Fills three of GlobalStringConst's lookup maps by looping over enumeration values and ids; each
 * function runs once, as the initialiser of its map.
 */
#include "frame/GlobalStringConst.h"

#include "frame/Util.h"
#include "frame/types/ThemeType.h"

std::map<std::string, AdPoint, std::less<>> GlobalStringConst::BuildAdTagsIndexDic() {
    std::map<std::string, AdPoint, std::less<>> dic;
    // Stops before StartMenu, which leaves eight entries, from "homepagegift" to
    // "resurgence_copy".
    for (int point = 0; point < static_cast<int>(AdPoint::StartMenu); ++point) {
        dic.emplace(AdTags[static_cast<std::size_t>(point)], static_cast<AdPoint>(point));
    }
    return dic;
}

std::map<int, std::string> GlobalStringConst::BuildCharacterHeadIconNameDic() {
    constexpr int LastTypeId = 74;
    constexpr int ThemesWithIslands = static_cast<int>(ThemeType::ThemeCount);
    std::map<int, std::string> dic;
    for (int id = 0; id <= LastTypeId; ++id) {
        dic.emplace(id, Util::GetCharacterHeadName(id));
    }
    for (int theme = 0; theme < ThemesWithIslands; ++theme) {
        // Negative keys stay clear of the type ids: theme 0 becomes -1 and theme 3 becomes -4.
        dic.emplace(-1 - theme, std::to_string(theme));
    }
    return dic;
}

std::map<std::string, TagType, std::less<>> GlobalStringConst::BuildTagDic() {
    std::map<std::string, TagType, std::less<>> dic;
    for (int tag = 0; tag < TagTypeCount; ++tag) {
        // BoxItem gets no entry, so looking up its name finds nothing.
        if (static_cast<TagType>(tag) != TagType::BoxItem) {
            dic.emplace(TagTypeStr[static_cast<std::size_t>(tag)], static_cast<TagType>(tag));
        }
    }
    return dic;
}
