// The base of the packages whose copy carries an AI: it makes the AI once, bound to the
// element, switches it on and off through the AI table's messages, and rebinds it when a
// theme swap rebuilds the copy.
#pragma once

#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "pools/PrefabPackage.h"

#include <utility>

template <class AiType>
class AiPackage : public PrefabPackage {
public:
    template <class... Args>
    explicit AiPackage(PrefabElement* element, Args&&... args)
        : PrefabPackage(element), m_ai(element, std::forward<Args>(args)...) {}
    // A copy destroyed while shown leaves no live AI in the table.
    ~AiPackage() override {
        if (m_ai.Activity && GameContext::HasCurrent()) {
            NotificationUtil::DeActivityAi(&m_ai);
        }
    }

    AiType& GetAi() { return m_ai; }

protected:
    void AiOn() { NotificationUtil::ActivityAi(&m_ai); }
    // Off, then back to the state before its first tick.
    void AiOffAndReset() {
        NotificationUtil::DeActivityAi(&m_ai);
        m_ai.Reset();
    }
    // Rebinds the package and the AI to the rebuilt copy, the AI off; says whether it was on.
    bool RebindAi(PrefabElement* newElement) {
        m_element = newElement;
        const bool wasOn = m_ai.Activity;
        if (wasOn) {
            NotificationUtil::DeActivityAi(&m_ai);
        }
        m_ai.UpdateObj(newElement);
        return wasOn;
    }

    AiType m_ai;
};
