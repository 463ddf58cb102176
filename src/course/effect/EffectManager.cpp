/*
 * Runs the table of timed effects. An EffectAdd message fills the first slot whose State is false,
 * and Update takes the frame's time off each running slot until it is used up. Reset only stops
 * the listening; effects still running then stay in their slots until the next Init returns them.
 */
#include "course/effect/EffectManager.h"

#include "frame/CustomTimeManager.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/EventHandler.h"

namespace {

EventHandler AddHandler(EffectManager* manager) {
    return EventHandler::Of<MessageType::EffectAdd, &EffectManager::AddNewEffect>(manager);
}

} // namespace

void EffectManager::Init() {
    for (EffectElement& slot : m_showEffectList) {
        if (slot.State) {
            slot.Reset();
        }
    }
    AddEventHandler(MessageType::EffectAdd, AddHandler(this));
    m_hasInit = true;
}

void EffectManager::Update() {
    if (!m_hasInit) {
        return;
    }
    const float dt = CustomTimeManager::GetDelateTime();
    for (EffectElement& slot : m_showEffectList) {
        if (!slot.State) {
            continue;
        }
        // Tested before subtracting, so a slot that stays live keeps a time above zero: 0.5 left
        // and a frame of 0.1 leaves 0.4, while 0.1 left ends now.
        if (slot.KeepTime - dt <= 0.0f) {
            slot.Reset();
        } else {
            slot.KeepTime -= dt;
        }
    }
}

void EffectManager::Reset() {
    m_hasInit = false;
    RemoveEventHandler(MessageType::EffectAdd, AddHandler(this));
}

void EffectManager::AddNewEffect(EffectAddEventArgs& e) {
    if (e.NewEffect == nullptr) {
        return;
    }
    for (EffectElement& slot : m_showEffectList) {
        if (!slot.State) {
            slot.InitEffect(e.NewEffect, e.KeepTime);
            return;
        }
    }
}
