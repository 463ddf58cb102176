/*
 * Passes an animation event on as a ChomperDead notification, reading the id at that moment; if
 * Awake found no collider, nothing is posted.
 */
#include "course/obstacle/Chomper.h"

#include "course/obstacle/ChomperCollider.h"
#include "engine/core/GameObject.h"
#include "frame/bus/NotificationUtil.h"

void Chomper::Awake() {
    cc = GetGameObject()->GetComponentInChildren<ChomperCollider>(true);
}

void Chomper::ChomperDead() {
    if (const ChomperCollider* collider = cc.Get()) {
        NotificationUtil::ChomperDead(collider->ObjectId);
    }
}
