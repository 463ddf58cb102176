/*
 * Keeps a fixed table of AIs and ticks the ones switched on. An AiActivityChange message reaches
 * ActivityChange, which passes the AI to ActivityAi or DisactiveAi; both find its slot through
 * GetAiOrder. The AI pointers and the active flags are parallel arrays read by the same index. The
 * message handler is in place from Init until Reset.
 */
#include "course/ai/AiManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/EventHandler.h"
#include "run/ai/Ai.h"

#include <stdexcept>
#include <string>

namespace {

// Init and Reset both build the handler here, so the removal names the same method and object as
// the registration.
EventHandler ActivityHandler(AiManager* manager) {
    return EventHandler::Of<MessageType::AiActivityChange, &AiManager::ActivityChange>(manager);
}

std::string ObjectName(const Ai& ai) {
    const engine::Transform* transform = ai.Transform();
    return transform ? transform->GetGameObject()->Name() : std::string();
}

} // namespace

void AiManager::Init() {
    // The flag is held twice, in the table and on the AI, and both are cleared so that they agree.
    m_aiState.fill(false);
    for (Ai* ai : m_aiElementList) {
        if (ai) {
            ai->Activity = false;
        }
    }
    AddEventHandler(MessageType::AiActivityChange, ActivityHandler(this));
    m_hasInit = true;
}

void AiManager::Update() {
    if (!m_hasInit) {
        return;
    }
    // An AI may return its own copy inside its tick, which only clears its flag.
    for (std::size_t i = 0; i < m_aiElementList.size(); ++i) {
        // The flag is read when the slot's turn comes, so an AI switched off by an earlier slot in
        // this pass is already skipped.
        if (m_aiElementList[i] && m_aiState[i]) {
            m_aiElementList[i]->Update();
        }
    }
}

void AiManager::Reset() {
    m_hasInit = false;
    RemoveEventHandler(MessageType::AiActivityChange, ActivityHandler(this));
}

void AiManager::ActivityChange(AiActivityChangeEventArgs& e) {
    if (e.ChangeType == AiActivityChange::ActivityAi) {
        ActivityAi(e.AiElement);
    } else {
        DisactiveAi(e.AiElement);
    }
}

void AiManager::ActivityAi(Ai* ai) {
    const int order = GetAiOrder(ai);
    if (order < 0) {
        engine::Log::Error("ai across " + std::to_string(order) + "/" + std::to_string(AiTableSize));
        return;
    }
    m_aiState[static_cast<std::size_t>(order)] = true;
    ai->Activity = true;
}

void AiManager::DisactiveAi(Ai* ai) {
    const int order = GetAiOrder(ai);
    if (order >= 0) {
        m_aiState[static_cast<std::size_t>(order)] = false;
        ai->Activity = false;
    }
}

int AiManager::GetAiOrder(Ai* ai) {
    if (ai == nullptr) {
        throw std::invalid_argument("an AI change names no AI");
    }
    // Slots fill from the front and are not emptied, so the first null proves the AI is not in the
    // table yet: with slots 0 and 1 taken by others, a new AI gets slot 2.
    for (std::size_t i = 0; i < m_aiElementList.size(); ++i) {
        if (m_aiElementList[i] == nullptr) {
            m_aiElementList[i] = ai;
            m_aiState[i] = false;
            ai->Activity = false;
            return static_cast<int>(i);
        }
        if (m_aiElementList[i] == ai) {
            return static_cast<int>(i);
        }
    }
    engine::Log::Error(std::to_string(AiTableSize));
    engine::Log::Error("error ai cross : " + ObjectName(*ai));
    return -1;
}
