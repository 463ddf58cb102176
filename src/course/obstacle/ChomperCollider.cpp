/*
 * Maps a contact to at most one chomper notification by the other collider's tag, and changes
 * nothing on the plant itself. Character is tested first and returns before the killer tags are
 * looked at; the first killer that matches ends the search.
 */
#include "course/obstacle/ChomperCollider.h"

#include "engine/physics/Collider.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"

#include <array>

namespace {

// What ends a chomper when it meets it.
constexpr std::array<TagType, 5> Killers = {TagType::ItemBody, TagType::DinoRock, TagType::Crab,
                                            TagType::Bull, TagType::MonkeyBuffCollider};

} // namespace

void ChomperCollider::OnContact(engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    if (Util::TagCompare(*other, TagType::Character)) {
        NotificationUtil::ChomperColliderCharacter(ObjectId, other);
        return;
    }
    for (const TagType killer : Killers) {
        if (Util::TagCompare(*other, killer)) {
            NotificationUtil::ChomperDead(ObjectId);
            return;
        }
    }
}
