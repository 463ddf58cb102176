// How far behind the runner a pooled copy that returns itself may still be on the course,
// by the tag that picks its package (the tag of the pool's template). The level check
// counts such copies against their pool until then, past the group that placed them.
#pragma once

#include "frame/types/TagType.h"

#include <optional>
#include <string_view>

// None for a kind that its group, or a timer as for the effects, sends back.
std::optional<float> SelfReturnDistance(TagType tag);
// The same by the tag's name; none for a name that is no tag.
std::optional<float> SelfReturnDistance(std::string_view tagName);
