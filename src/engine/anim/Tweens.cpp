/*
 * Four tweens that read their end values from content and, at each sample, write the straight-line
 * mix of the two to what they animate. Each Load passes the same reader to LoadTweener, then reads
 * From and To, where an absent key leaves the member as it was. Three of them write to the
 * transform, while the alpha one writes to a target it has to find first.
 */
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <glm/glm.hpp>

namespace engine {

void TweenPosition::Load(const FieldReader& fields) {
    LoadTweener(fields);
    From = fields.GetOr<glm::vec3>("From", From);
    To = fields.GetOr<glm::vec3>("To", To);
}

void TweenPosition::OnSample(float value, bool /*finished*/) {
    GetTransform()->SetLocalPosition(glm::mix(From, To, value));
}

void TweenScale::Load(const FieldReader& fields) {
    LoadTweener(fields);
    From = fields.GetOr<glm::vec3>("From", From);
    To = fields.GetOr<glm::vec3>("To", To);
}

void TweenScale::OnSample(float value, bool /*finished*/) {
    GetTransform()->SetLocalScale(glm::mix(From, To, value));
}

void TweenRotation::Load(const FieldReader& fields) {
    LoadTweener(fields);
    From = fields.GetOr<glm::vec3>("From", From);
    To = fields.GetOr<glm::vec3>("To", To);
}

void TweenRotation::OnSample(float value, bool /*finished*/) {
    // Angles are mixed one by one as plain numbers, with no search for the shorter way round: From
    // 0 and To 350 give 175 at value 0.5.
    GetTransform()->SetLocalEulerAngles(glm::mix(From, To, value));
}

void TweenAlpha::Load(const FieldReader& fields) {
    LoadTweener(fields);
    From = fields.GetOr<float>("From", From);
    To = fields.GetOr<float>("To", To);
}

// The widget or panel is looked up on the first sample and kept.
void TweenAlpha::OnSample(float value, bool /*finished*/) {
    // Tested at every sample, so a target that stops being valid is looked up again, and a failed
    // lookup is retried while its warning is logged once.
    if (!m_target.IsValid()) {
        m_target = AlphaTarget::Find(*GetGameObject());
        if (!m_target.IsValid()) {
            if (!m_missingLogged) {
                m_missingLogged = true;
                Log::Warning("TweenAlpha on '" + GetGameObject()->Name() +
                             "' finds no widget or panel to fade");
            }
            return;
        }
    }
    // The value is not clamped here: From 1 and To 0 give 0.75 at 0.25, and a value above 1 goes
    // past To.
    m_target.Set(From + (To - From) * value);
}

} // namespace engine
