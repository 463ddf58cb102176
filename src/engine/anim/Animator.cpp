/*
 * Runs a controller's state machine on one game object. Bind pairs the shared controller with this
 * object's own behaviours, events and curve targets; after that each Animate enters a state if
 * needed, advances the clip, fires its events, takes a transition and writes the curves.
 * Behaviours, events and activation curves can call back into the animator and reset it in the
 * middle of a step. Entering a state and Reset therefore both raise m_generation, and code that
 * calls out compares it afterwards and stops if it changed.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/platform/Log.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// The position of a name is cast to AnimatorUpdateMode, so the order here must follow the enum.
constexpr std::array<std::string_view, 2> UpdateModeNames{"Normal", "UnscaledTime"};
// A step may run a short looping clip many times over; its events fire for this many rounds at most.
constexpr double MaxRoundsPerStep = 64.0;

} // namespace

void Animator::Load(const FieldReader& fields) {
    m_controllerPath = fields.GetOr<std::string>("Controller", "");
    if (fields.Has("UpdateMode")) {
        m_updateMode = static_cast<AnimatorUpdateMode>(fields.GetEnum("UpdateMode", UpdateModeNames));
    }
    const float speed = fields.GetOr<float>("Speed", 1.0f);
    // The test is negated so that NaN, for which every comparison is false, is rejected along with
    // speeds out of range.
    if (!(std::abs(speed) <= AnimatorController::MaxClipSpeed)) {
        const std::string limit = std::to_string(static_cast<int>(AnimatorController::MaxClipSpeed));
        fields.Fail("Speed", "must be from -" + limit + " to " + limit);
    }
    m_speed = speed;
}

void Animator::SetController(std::string assetPath) {
    m_controllerPath = std::move(assetPath);
    // Reset comes first because it raises the generation, which stops a step in progress from
    // going on with the old bindings. The controller must then be null, or Bind would return at
    // once. With an empty path the animator stays idle.
    Reset();
    m_controller = nullptr;
    m_bound.clear();
    Bind();
}

void Animator::Awake() {
    // Does nothing when SetController has already bound a controller.
    Bind();
}

void Animator::OnEnable() {
    JoinAnimation();
}

void Animator::OnDisable() {
    LeaveAnimation();
    // Parameters and state are lost on disabling, so an animator enabled again starts from the
    // default state.
    Reset();
}

// Loads the controller and makes this animator's side of it: the state behaviours,
// the resolved clip events and the curve targets. Any fault is a ContentError.
void Animator::Bind() {
    if (m_controllerPath.empty() || m_controller) {
        return;
    }
    Resources& resources = Services().Resources;
    const std::shared_ptr<AnimatorController> parsed =
        resources.Shared<AnimatorController>(m_controllerPath, [&] {
            return std::make_shared<AnimatorController>(AnimatorController::Parse(
                resources.LoadJson(m_controllerPath), Resources::DisplayName(m_controllerPath)));
        });
    const AnimatorController& controller = *parsed;
    GameObject& self = *GetGameObject();
    // Built aside and stored only when every state has bound, so a ContentError leaves the
    // animator without a controller. Events and curves get exactly one entry each, in the
    // controller's order, because FireEvents and ApplyCurves pair the two lists by index.
    std::vector<BoundState> bound(controller.States.size());
    for (std::size_t s = 0; s < controller.States.size(); ++s) {
        const AnimatorState& state = controller.States[s];
        for (const StateBehaviourEntry& entry : state.Behaviours) {
            bound[s].Behaviours.push_back(
                StateBehaviourRegistry::Create(FieldReader(*entry.Fields, entry.Context)));
        }
        for (const ClipEvent& event : state.Events) {
            // The call is copied before it is resolved, since the controller is shared and each
            // animator needs the call bound to its own object.
            bound[s].Events.push_back(event.Call);
            bound[s].Events.back().Resolve(self);
        }
        for (const AnimationCurve& curve : state.Curves) {
            // An empty path means the animator's own object.
            GameObject* target = curve.Path.empty() ? &self : self.FindChild(curve.Path);
            if (!target) {
                throw ContentError(curve.Context + ": field 'Path' names no object '" + curve.Path +
                                   "' below '" + self.Name() + "'");
            }
            CurveTarget targetBinding{target, {}};
            if (curve.Property == CurveProperty::Alpha) {
                targetBinding.Alpha = AlphaTarget::Find(*target);
                if (!targetBinding.Alpha.IsValid()) {
                    throw ContentError(curve.Context + ": field 'Property' animates the alpha of '" +
                                       target->Name() + "', which has no widget or panel");
                }
            }
            bound[s].Curves.push_back(targetBinding);
        }
    }
    m_bound = std::move(bound);
    // This pointer does not own the controller, and the local shared_ptr ends with this method, so
    // another owner must keep the controller alive while the animator uses it.
    m_controller = &controller;
    m_values.clear();
    for (const AnimatorParameter& parameter : controller.Parameters) {
        m_values.push_back(parameter.Default);
    }
}

// Back to before the first state: parameters at their defaults, no state, nothing pending.
void Animator::Reset() {
    m_state = -1;
    m_pendingPlay = -1;
    m_time = 0.0;
    // Tells loops further up the call stack that the state they were working on is gone.
    ++m_generation;
    if (m_controller) {
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            m_values[i] = m_controller->Parameters[i].Default;
        }
    }
}

// Gives the index into m_values, or -1 after a warning when the id is unknown, the type differs or
// no controller is bound. Setters then change nothing and getters answer 0 or false.
int Animator::ParameterOf(int id, ParameterType type, const char* operation) const {
    const int index = m_controller ? m_controller->FindParameter(id) : -1;
    if (index < 0 || m_controller->Parameters[index].Type != type) {
        Log::Warning(std::string("Animator on '") + GetGameObject()->Name() + "': " + operation +
                     " of parameter " + std::to_string(id) +
                     (index < 0 ? ", which does not exist" : ", which is of another type"));
        return -1;
    }
    return index;
}

// Every parameter type is stored as a double, which holds any 32-bit int or float exactly, so the
// getters' casts lose nothing.
void Animator::SetValue(int id, ParameterType type, double value, const char* operation) {
    if (const int index = ParameterOf(id, type, operation); index >= 0) {
        m_values[index] = value;
    }
}

void Animator::SetInteger(int id, int value) {
    SetValue(id, ParameterType::Int, value, "SetInteger");
}

int Animator::GetInteger(int id) const {
    const int index = ParameterOf(id, ParameterType::Int, "GetInteger");
    return index < 0 ? 0 : static_cast<int>(m_values[index]);
}

void Animator::SetFloat(int id, float value) {
    SetValue(id, ParameterType::Float, value, "SetFloat");
}

float Animator::GetFloat(int id) const {
    const int index = ParameterOf(id, ParameterType::Float, "GetFloat");
    return index < 0 ? 0.0f : static_cast<float>(m_values[index]);
}

void Animator::SetBool(int id, bool value) {
    SetValue(id, ParameterType::Bool, value ? 1.0 : 0.0, "SetBool");
}

bool Animator::GetBool(int id) const {
    const int index = ParameterOf(id, ParameterType::Bool, "GetBool");
    return index >= 0 && m_values[index] != 0.0;
}

void Animator::SetTrigger(int id) {
    // The trigger stays set until a transition that tests it is taken, or until ResetTrigger or
    // Reset clears it.
    SetValue(id, ParameterType::Trigger, 1.0, "SetTrigger");
}

void Animator::ResetTrigger(int id) {
    SetValue(id, ParameterType::Trigger, 0.0, "ResetTrigger");
}

bool Animator::HasParameter(int id) const {
    return m_controller && m_controller->FindParameter(id) >= 0;
}

AnimatorStateInfo Animator::InfoOf(int state) const {
    AnimatorStateInfo info;
    if (state < 0) {
        return info;
    }
    const AnimatorState& s = m_controller->States[state];
    info.NameHash = s.Hash;
    info.Length = s.Length;
    info.Speed = s.Speed;
    info.Loop = s.Loop;
    // Counts whole rounds as well: 5 s into a 2 s clip gives 2.5.
    info.NormalizedTime = static_cast<float>(m_time / s.Length);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Another layer only draws the warning; the answer is still that of layer 0.
    if (layer != 0) {
        Log::Warning("Animator on '" + GetGameObject()->Name() + "' has no layer " + std::to_string(layer));
    }
    return InfoOf(IsInitialized() ? m_state : -1);
}

void Animator::Play(int stateNameHash) {
    const int state = m_controller ? m_controller->FindState(stateNameHash) : -1;
    if (state < 0) {
        Log::Warning("Animator on '" + GetGameObject()->Name() + "': Play of unknown state " +
                     std::to_string(stateNameHash));
        return;
    }
    // Only noted here; the next Animate makes the switch, even while time is paused. A later call
    // replaces an earlier one, and naming the current state exits and restarts it.
    m_pendingPlay = state;
}

void Animator::EnterState(int state) {
    m_state = state;
    m_time = 0.0;
    m_fresh = true;
    // Taken after the increment, so a difference below means that a behaviour reset the animator;
    // the remaining behaviours are then not told of the entry.
    const std::uint64_t generation = ++m_generation;
    const AnimatorStateInfo info = InfoOf(state);
    for (const auto& behaviour : m_bound[state].Behaviours) {
        Guard::Call(this, "OnStateEnter", [&] { behaviour->OnStateEnter(*this, info, 0); });
        if (m_generation != generation) {
            return;
        }
    }
}

void Animator::SwitchTo(int state) {
    // Exit behaviours run while m_state is still the old state. If one of them resets the
    // animator, the new state is not entered.
    const std::uint64_t generation = m_generation;
    const AnimatorStateInfo info = InfoOf(m_state);
    for (const auto& behaviour : m_bound[m_state].Behaviours) {
        Guard::Call(this, "OnStateExit", [&] { behaviour->OnStateExit(*this, info, 0); });
        if (m_generation != generation) {
            return;
        }
    }
    EnterState(state);
}

void Animator::Animate(float scaledDelta, float unscaledDelta) {
    if (!m_controller) {
        return;
    }
    // Lets the pause check below tell whether this step entered a state.
    const std::uint64_t before = m_generation;
    if (m_state < 0 || m_pendingPlay >= 0) {
        // A requested Play takes precedence over the default state, even on the very first step.
        const int target = m_pendingPlay >= 0 ? m_pendingPlay : m_controller->DefaultState;
        m_pendingPlay = -1;
        if (m_state < 0) {
            EnterState(target);
        } else {
            SwitchTo(target);
        }
        if (m_state < 0) {
            return; // a behaviour switched the animator off
        }
    }
    const float delta =
        (m_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * m_speed;
    // A state entered in this step goes on even with a delta of 0, so its events at time 0 fire
    // and its first pose is written while the game is paused.
    if (delta <= 0.0f && m_generation == before) {
        return; // paused: the clip, its events and its transitions wait
    }
    const std::uint64_t generation = m_generation;
    AdvanceClip(delta * m_controller->States[m_state].Speed);
    // The clip moves first so that exit times see the new time. If an event reset the animator,
    // there is no state left to leave.
    if (m_generation == generation) {
        TryTransition();
    }
    if (m_state >= 0) {
        // Runs after the transition, so a newly entered state shows its pose at time 0 in this
        // same frame.
        ApplyCurves();
    }
}

void Animator::AdvanceClip(double seconds) {
    const double from = m_time;
    m_time += seconds;
    // True only for the first step after entry, when an event at time 0 would otherwise fail the
    // strict test against the start of the interval.
    const bool includeFrom = m_fresh;
    m_fresh = false;
    FireEvents(from, m_time, includeFrom);
}

// Each event whose time the clip passed in (from, to] fires once per round passed, for a
// bounded number of rounds; an event at the very start also fires on the first step after
// its state is entered.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimatorState& state = m_controller->States[m_state];
    if (state.Events.empty()) {
        return;
    }
    const double length = state.Length;
    double firstRound = 0.0;
    int laterRounds = 0;
    if (state.Loop) {
        // With a length of 0.5, going from 0.4 to 1.3 starts in round 0 and passes 2 more. An
        // event at 0.2 is then tried at 0.2, 0.7 and 1.2, and fires for the last two.
        firstRound = std::floor(from / length);
        const double passed = std::floor(to / length) - firstRound;
        // The limit is applied before the cast, so a huge number of rounds cannot overflow the
        // int.
        laterRounds = passed > 0.0 ? static_cast<int>(std::min(passed, MaxRoundsPerStep)) : 0;
    } else {
        // Once the clip has run past its end the interval is empty, so an event at exactly the
        // clip's length fires once.
        to = std::min(to, length);
    }
    const std::uint64_t generation = m_generation;
    const std::vector<MethodBinding>& events = m_bound[m_state].Events;
    for (int passed = 0; passed <= laterRounds; ++passed) {
        const double round = firstRound + passed;
        if (passed > 0 && round == firstRound + (passed - 1)) {
            return; // so far into the clip that rounds no longer tell apart: each event once
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            const double at = round * length + state.Events[i].Time;
            if ((at > from || (includeFrom && at == from)) && at <= to) {
                Guard::Call(this, "clip event", [&] { events[i].Invoke(); });
                // Must be checked before the loop touches the event list again, because the call
                // may have replaced the bindings.
                if (m_generation != generation) {
                    return;
                }
            }
        }
    }
}

bool Animator::Satisfied(const AnimatorTransition& transition) const {
    // A negative exit time means there is none. Otherwise it counts clip lengths since entry, not
    // within the current round: 0.75 on a 2 s clip holds from 1.5 s onwards, in later rounds too.
    if (transition.ExitTime >= 0.0f && m_time / m_controller->States[m_state].Length < transition.ExitTime) {
        return false;
    }
    // All conditions must hold, and an empty list holds at once. Triggers are only read here, so a
    // transition that fails on another condition does not use them up.
    for (const TransitionCondition& condition : transition.Conditions) {
        const double value = m_values[condition.Parameter];
        bool holds = false;
        switch (condition.Mode) {
        case ConditionMode::Greater:
            holds = value > condition.Threshold;
            break;
        case ConditionMode::Less:
            holds = value < condition.Threshold;
            break;
        case ConditionMode::Equals:
            holds = value == condition.Threshold;
            break;
        case ConditionMode::NotEqual:
            holds = value != condition.Threshold;
            break;
        case ConditionMode::If:
            holds = value != 0.0;
            break;
        case ConditionMode::IfNot:
            holds = value == 0.0;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// At most one transition per step: those from any state first, then the state's own, in file order.
void Animator::TryTransition() {
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& transition : m_controller->AnyStateTransitions) {
        // Without the self check, a transition to the current state would restart it on each step
        // for as long as its conditions held.
        if ((transition.To != m_state || transition.CanTransitionToSelf) && Satisfied(transition)) {
            chosen = &transition;
            break;
        }
    }
    if (!chosen) {
        for (const AnimatorTransition& transition : m_controller->States[m_state].Transitions) {
            if (Satisfied(transition)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (!chosen) {
        return;
    }
    // Only triggers tested by the chosen transition are cleared; others stay set for later. This
    // comes before the switch so that a trigger set by an exit or enter behaviour survives.
    for (const TransitionCondition& condition : chosen->Conditions) {
        if (m_controller->Parameters[condition.Parameter].Type == ParameterType::Trigger) {
            m_values[condition.Parameter] = 0.0;
        }
    }
    SwitchTo(chosen->To);
}

void Animator::ApplyCurves() {
    const AnimatorState& state = m_controller->States[m_state];
    // A looping clip wraps, so 5 s into a 2 s clip samples 1 s; one that does not loop holds its
    // last pose.
    const double clipTime = state.Loop ? std::fmod(m_time, static_cast<double>(state.Length))
                                       : std::min(m_time, static_cast<double>(state.Length));
    const std::uint64_t generation = m_generation;
    const std::vector<CurveTarget>& targets = m_bound[m_state].Curves;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        GameObject* object = targets[i].Object.Get();
        // A target destroyed since binding is skipped, and the other curves still play.
        if (!object) {
            continue;
        }
        const glm::vec3 value = state.Curves[i].Evaluate(static_cast<float>(clipTime));
        Transform& transform = object->GetTransform();
        switch (state.Curves[i].Property) {
        case CurveProperty::Position:
            transform.SetLocalPosition(value);
            break;
        case CurveProperty::Rotation:
            transform.SetLocalEulerAngles(value);
            break;
        case CurveProperty::Scale:
            transform.SetLocalScale(value);
            break;
        case CurveProperty::Active:
            // Switching off the animator's own object or one above it runs OnDisable, which resets
            // m_state, so the remaining curves must not be written.
            object->SetActive(value.x > 0.5f);
            if (m_generation != generation) {
                return;
            }
            break;
        case CurveProperty::Alpha:
            targets[i].Alpha.Set(value.x);
            break;
        }
    }
}

} // namespace engine
