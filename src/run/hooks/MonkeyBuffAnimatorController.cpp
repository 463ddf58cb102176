/*
 * Shows and animates a troop of monkeys in step with the monkey buff's messages. Start collects
 * the monkeys and their animators, hides them and subscribes. The start message then reveals part
 * of the troop, the end message changes the animation states, and the finish message hides
 * everyone again. The troop's own animator and those of the monkeys are driven separately.
 */
#include "run/hooks/MonkeyBuffAnimatorController.h"

#include "engine/assets/ContentError.h"
#include "engine/time/Random.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"

#include <algorithm>

namespace {

constexpr int ChoiceCount = 3;

// A handle whose animator is gone yields null, and the write is skipped.
void SetState(const engine::Handle<engine::Animator>& animator, int state) {
    if (engine::Animator* live = animator.Get()) {
        Util::AnimatorSetInteger(*live, GlobalIntConst::State, state);
    }
}

} // namespace

void MonkeyBuffAnimatorController::Start() {
    engine::Transform& troop = *GetTransform();
    m_transform = engine::Handle<engine::Transform>(&troop);
    m_animator = engine::Handle<engine::Animator>(GetGameObject()->GetComponent<engine::Animator>());
    m_monkeyArray.clear();
    m_animatorArray.clear();
    for (int i = 0; i < troop.ChildCount(); ++i) {
        // Each direct child is only a holder; the monkey is the holder's first child. An empty
        // holder stops the setup before any handler is registered.
        const engine::Transform& holder = *troop.GetChild(i);
        if (holder.ChildCount() == 0) {
            throw engine::ContentError("the monkey troop's child \"" + holder.GetGameObject()->Name() +
                                       "\" holds no monkey");
        }
        engine::GameObject* monkey = holder.GetChild(0)->GetGameObject();
        m_monkeyArray.emplace_back(monkey);
        m_animatorArray.emplace_back(monkey->GetComponent<engine::Animator>());
    }
    HideMonkeys();
    AddEventHandler(MessageType::MonkeyBuffStartAnimatorStart,
                    EventHandler::Of<&MonkeyBuffAnimatorController::OnMonkeyBuffStartAnimatorStart>(this));
    AddEventHandler(MessageType::MonkeyBuffEndAnimatorStart,
                    EventHandler::Of<&MonkeyBuffAnimatorController::OnMonkeyBuffEndAnimatorStart>(this));
    AddEventHandler(MessageType::MonkeyBuffEndAnimatorFinish,
                    EventHandler::Of<&MonkeyBuffAnimatorController::OnMonkeyBuffEndAnimatorFinish>(this));
}

void MonkeyBuffAnimatorController::OnMonkeyBuffStartAnimatorStart() {
    // Two is a mode, not a head count: it shows everyone except one random monkey.
    ShowMonkeys(2);
    SetState(m_animator, 1);
}

void MonkeyBuffAnimatorController::OnMonkeyBuffEndAnimatorStart() {
    SetState(m_animator, -1);
    SetMonkeysState(0);
}

void MonkeyBuffAnimatorController::OnMonkeyBuffEndAnimatorFinish() {
    HideMonkeys();
}

// Puts the monkeys into state 1, which the start handler leaves undone because it sets only the
// troop's own animator.
void MonkeyBuffAnimatorController::MonkeyLand() {
    SetMonkeysState(1);
}

void MonkeyBuffAnimatorController::SetMonkeysState(int state) {
    for (const engine::Handle<engine::Animator>& animator : m_animatorArray) {
        SetState(animator, state);
    }
}

void MonkeyBuffAnimatorController::HideMonkeys() {
    for (const engine::Handle<engine::GameObject>& monkey : m_monkeyArray) {
        if (engine::GameObject* live = monkey.Get()) {
            live->SetActive(false);
        }
    }
}

int MonkeyBuffAnimatorController::PickAmongFirstThree() const {
    // The limit shrinks to the troop's size when there are fewer than three monkeys, so the choice
    // isn't drawn from places that don't exist.
    return engine::Random::Get().Range(0, std::min(ChoiceCount, static_cast<int>(m_monkeyArray.size())));
}

void MonkeyBuffAnimatorController::ShowMonkeys(int n) {
    if (m_monkeyArray.empty()) {
        return;
    }
    const int count = static_cast<int>(m_monkeyArray.size());
    // Mode 1 shows just the picked monkey, mode 2 all but the picked one, and other values show
    // all. In a troop of five with index 1 picked, mode 2 activates 0, 2, 3 and 4.
    const int picked = n == 1 || n == 2 ? PickAmongFirstThree() : -1;
    for (int i = 0; i < count; ++i) {
        const bool show = n == 1 ? i == picked : n == 2 ? i != picked : true;
        // Monkeys left out are not switched off here, so the result depends on HideMonkeys having
        // run since the last showing.
        if (show) {
            if (engine::GameObject* live = m_monkeyArray[static_cast<std::size_t>(i)].Get()) {
                live->SetActive(true);
            }
        }
    }
}
