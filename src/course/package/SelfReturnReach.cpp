/*
 * Maps a pool's tag to the return distance of the AI behind it, reading the number from the AI
 * class itself so that the two cannot drift apart. The overload by name only turns text into a
 * TagType and asks the other one.
 */
#include "course/package/SelfReturnReach.h"

#include "course/ai/AutoRemoveAi.h"
#include "course/item/BoxItemAi.h"
#include "course/item/DecorateUfoAi.h"
#include "course/item/ItemAi.h"
#include "course/item/SpecialItemAi.h"
#include "course/obstacle/BulletAi.h"
#include "course/obstacle/CrabAi.h"
#include "course/obstacle/TombAi.h"
#include "frame/GlobalStringConst.h"

std::optional<float> SelfReturnDistance(TagType tag) {
    switch (tag) {
    case TagType::Tree:
    case TagType::Obstacle:
    case TagType::EasterEggTree:
        return AutoRemoveAi::RemoveDistance;
    case TagType::Crab:
        return CrabAi::ReturnDistance;
    case TagType::Tomb:
        return TombAi::ReturnDistance;
    case TagType::Bullet:
        return BulletAi::ReturnDistance;
    case TagType::Item:
        return ItemAi::ReturnDistance;
    case TagType::BoxItem:
        return BoxItemAi::ReturnDistance;
    case TagType::SpecialItem:
        return SpecialItemAi::ReturnDistance;
    case TagType::DecorateUfo:
        return DecorateUfoAi::ReturnDistance;
    // A new self-returning kind lands here, and counts as having no distance, until it gets a
    // case.
    default:
        return std::nullopt;
    }
}

std::optional<float> SelfReturnDistance(std::string_view tagName) {
    const auto& names = GlobalStringConst::TagTypeStr;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == tagName) {
            // The cast relies on TagTypeStr listing the names in the order of the enum's values: a
            // match at index 3 yields the tag whose value is 3.
            return SelfReturnDistance(static_cast<TagType>(i));
        }
    }
    return std::nullopt;
}
