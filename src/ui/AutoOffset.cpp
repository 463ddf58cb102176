/*
 * Places an object at its remembered starting position plus or minus an offset.
 */
#include "ui/AutoOffset.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Transform.h"

void AutoOffset::Load(const engine::FieldReader& fields) {
    IsAdd = fields.GetOr("IsAdd", IsAdd);
    GroupId = fields.GetOr("GroupId", GroupId);
}

void AutoOffset::InitCache() {
    // Taken once: from x = 10 with IsAdd, offsets 5 and then 2 give 15 and then 12, not 17.
    if (!m_initCache) {
        m_initCache = true;
        m_oriLocalPosition = GetTransform()->LocalPosition();
    }
}

void AutoOffset::Offset(const glm::vec3& offset) {
    InitCache();
    GetTransform()->SetLocalPosition(IsAdd ? m_oriLocalPosition + offset : m_oriLocalPosition - offset);
}
