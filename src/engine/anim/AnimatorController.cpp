/*
 * Turns an animator's JSON into a checked controller and answers lookups by name hash. Parse reads
 * the parameters, then the names and clip settings of the states, then the state bodies, because
 * conditions and transitions are stored as indices and a transition may name a state further down
 * the file. The helpers resolve each name as they meet it and report faults through the reader of
 * the field concerned. Evaluate samples a curve later and relies on the ordered, non-empty keys
 * that ParseCurve enforces.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/NameHash.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

// These tables must keep the order of their enums: GetEnum's result is cast straight to the
// enumerator, and ParseCondition indexes this one by type for its message.
constexpr std::array<std::string_view, 4> ParameterTypeNames{"Int", "Float", "Bool", "Trigger"};
constexpr std::array<std::string_view, 6> ConditionModeNames{"Greater",  "Less", "Equals",
                                                             "NotEqual", "If",   "IfNot"};
constexpr std::array<std::string_view, 5> CurvePropertyNames{"Position", "Rotation", "Scale", "Active",
                                                             "Alpha"};

// The shortest text that reads back as `value` ("0.001").
std::string Text(float value) {
    // to_chars writes no terminating null, so the string is built from the end pointer it returns.
    std::array<char, 32> text{};
    const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), end.ptr);
}

int IndexOfName(const std::vector<AnimatorState>& states, const std::string& name) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StateNamed(const FieldReader& fields, std::string_view key, const std::vector<AnimatorState>& states) {
    const std::string name = fields.Get<std::string>(key);
    const int index = IndexOfName(states, name);
    if (index < 0) {
        fields.Fail(key, "names no state '" + name + "'");
    }
    return index;
}

// Finds the parameter first, since its type decides which modes are allowed. Using the index
// afterwards depends on Fail not returning when the lookup gave -1.
TransitionCondition ParseCondition(const FieldReader& fields, const AnimatorController& controller) {
    TransitionCondition condition;
    const std::string name = fields.Get<std::string>("Parameter");
    condition.Parameter = controller.FindParameter(StringToHash(name));
    if (condition.Parameter < 0) {
        fields.Fail("Parameter", "names no parameter '" + name + "'");
    }
    condition.Mode = static_cast<ConditionMode>(fields.GetEnum("Mode", ConditionModeNames));
    const ParameterType type = controller.Parameters[condition.Parameter].Type;
    const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
    const bool flagMode = condition.Mode == ConditionMode::If || condition.Mode == ConditionMode::IfNot;
    const bool equality =
        condition.Mode == ConditionMode::Equals || condition.Mode == ConditionMode::NotEqual;
    // Bool and Trigger take only If and IfNot, and numbers take only the comparing modes. Float
    // also refuses Equals and NotEqual, so Int with Equals passes while Float with Equals or Bool
    // with Greater fails.
    if (flag != flagMode || (type == ParameterType::Float && equality)) {
        fields.Fail("Mode", "cannot test the " + std::string(ParameterTypeNames[static_cast<int>(type)]) +
                                " parameter '" + name + "'");
    }
    if (!flagMode) {
        condition.Threshold = fields.Get<float>("Value");
    }
    return condition;
}

AnimatorTransition ParseTransition(const FieldReader& fields, const AnimatorController& controller,
                                   bool fromAnyState) {
    AnimatorTransition transition;
    transition.To = StateNamed(fields, "To", controller.States);
    transition.ExitTime = fields.GetOr<float>("ExitTime", -1.0f);
    if (fromAnyState) {
        transition.CanTransitionToSelf = fields.GetOr<bool>("CanTransitionToSelf", false);
    }
    for (const FieldReader& condition : fields.Elements("Conditions")) {
        transition.Conditions.push_back(ParseCondition(condition, controller));
    }
    // A transition needs something to hold it back. Within a state an ExitTime of 0 or more is
    // enough, so 0.9 with no conditions is accepted; from any state, conditions are required even
    // when an ExitTime is given.
    if (transition.Conditions.empty() && (fromAnyState || transition.ExitTime < 0.0f)) {
        fields.Fail("Conditions", fromAnyState ? "must not be empty for a transition from any state"
                                               : "must not be empty when there is no ExitTime");
    }
    return transition;
}

AnimationCurve ParseCurve(const FieldReader& fields) {
    AnimationCurve curve;
    curve.Context = fields.Context();
    curve.Path = fields.GetOr<std::string>("Path", "");
    curve.Property = static_cast<CurveProperty>(fields.GetEnum("Property", CurvePropertyNames));
    const bool vector = curve.Property == CurveProperty::Position ||
                        curve.Property == CurveProperty::Rotation || curve.Property == CurveProperty::Scale;
    for (const FieldReader& key : fields.Elements("Keys")) {
        CurveKey k;
        k.Time = key.Get<float>("Time");
        if (vector) {
            k.Value = key.Get<glm::vec3>("Value");
        } else if (curve.Property == CurveProperty::Active) {
            k.Value.x = key.Get<bool>("Value") ? 1.0f : 0.0f;
        } else {
            k.Value.x = key.Get<float>("Value");
        }
        // Equal times are allowed and make a jump: keys at 1 s with values 0 and 5 blend towards 0
        // before that moment and start from 5 after it.
        if (!curve.Keys.empty() && k.Time < curve.Keys.back().Time) {
            key.Fail("Time", "must not be earlier than the key before it");
        }
        curve.Keys.push_back(k);
    }
    if (curve.Keys.empty()) {
        fields.Fail("Keys", "must hold at least one key");
    }
    return curve;
}

// Fills in what depends on the whole controller. The parameters, all the state names and this
// state's Length must be set already, as transitions look up the first two and event times are
// checked against the third.
void ParseStateBody(const FieldReader& fields, AnimatorState& state, const AnimatorController& controller) {
    for (const FieldReader& transition : fields.Elements("Transitions")) {
        state.Transitions.push_back(ParseTransition(transition, controller, false));
    }
    for (const FieldReader& behaviour : fields.Elements("Behaviours")) {
        const std::string type = behaviour.Get<std::string>("Type");
        // Only the type name is checked here. The entry keeps a pointer to the JSON node rather
        // than a built behaviour, so the type must be registered before the file is parsed.
        if (!StateBehaviourRegistry::Has(type)) {
            behaviour.Fail("Type", "names an unknown state behaviour '" + type + "'");
        }
        state.Behaviours.push_back({&behaviour.Node(), behaviour.Context()});
    }
    for (const FieldReader& event : fields.Elements("Events")) {
        ClipEvent e;
        e.Time = event.Get<float>("Time");
        if (e.Time < 0.0f || e.Time > state.Length) {
            event.Fail("Time", "must lie within the clip (0 to " + Text(state.Length) + " s)");
        }
        e.Call = MethodBinding::Load(event);
        state.Events.push_back(std::move(e));
    }
    // The sort is stable, so events at the same time keep their order in the file.
    std::stable_sort(state.Events.begin(), state.Events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.Time < b.Time; });
    for (const FieldReader& curve : fields.Elements("Curves")) {
        state.Curves.push_back(ParseCurve(curve));
    }
}

} // namespace

// Walks the keys to the first one later than the given time and blends from the key before it. A
// pair of keys with equal times is never blended, because any time below the second is also below
// the first and has returned earlier; the span is therefore above zero.
glm::vec3 AnimationCurve::Evaluate(float time) const {
    if (time <= Keys.front().Time) {
        return Keys.front().Value;
    }
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const CurveKey& next = Keys[i];
        if (time < next.Time) {
            const CurveKey& prev = Keys[i - 1];
            // The flag switches exactly at a key's time: with true at 0 s and false at 2 s, 1.9
            // gives 1 and 2.0 gives 0.
            if (Property == CurveProperty::Active) {
                return prev.Value;
            }
            const float span = next.Time - prev.Time;
            // With keys at 1 s and 3 s, a time of 1.5 gives a weight of 0.5 / 2 = 0.25, a quarter
            // of the way to the next value.
            return glm::mix(prev.Value, next.Value, (time - prev.Time) / span);
        }
    }
    return Keys.back().Value;
}

AnimatorController AnimatorController::Parse(const nlohmann::json& json, const std::string& file) {
    const FieldReader root(json, file);
    AnimatorController controller;
    controller.File = file;
    for (const FieldReader& fields : root.Elements("Parameters")) {
        AnimatorParameter parameter;
        parameter.Name = fields.Get<std::string>("Name");
        parameter.Hash = StringToHash(parameter.Name);
        parameter.Type = static_cast<ParameterType>(fields.GetEnum("Type", ParameterTypeNames));
        // Compared by hash, as every later lookup is, so two different names with the same hash
        // are refused too. A Trigger's Default is not read and stays 0.
        if (controller.FindParameter(parameter.Hash) >= 0) {
            fields.Fail("Name", "repeats the parameter '" + parameter.Name + "'");
        }
        if (parameter.Type == ParameterType::Bool) {
            parameter.Default = fields.GetOr<bool>("Default", false) ? 1.0f : 0.0f;
        } else if (parameter.Type == ParameterType::Int) {
            parameter.Default = static_cast<float>(fields.GetOr<int>("Default", 0));
        } else if (parameter.Type == ParameterType::Float) {
            parameter.Default = fields.GetOr<float>("Default", 0.0f);
        }
        controller.Parameters.push_back(std::move(parameter));
    }
    const std::vector<FieldReader> states = root.Elements("States");
    if (states.empty()) {
        root.Fail("States", "must hold at least one state");
    }
    for (const FieldReader& fields : states) {
        AnimatorState state;
        state.Name = fields.Get<std::string>("Name");
        state.Hash = StringToHash(state.Name);
        if (IndexOfName(controller.States, state.Name) >= 0) {
            fields.Fail("Name", "repeats the state '" + state.Name + "'");
        }
        state.Length = fields.GetOr<float>("Length", 1.0f);
        // Written as a negated range so that a NaN fails as well. The lower bound keeps the length
        // above zero for the normalised time, which divides by it.
        if (!(state.Length >= MinClipLength && state.Length <= MaxClipLength)) {
            fields.Fail("Length",
                        "must be from " + Text(MinClipLength) + " to " + Text(MaxClipLength) + " s");
        }
        state.Speed = fields.GetOr<float>("Speed", 1.0f);
        if (!(state.Speed >= 0.0f && state.Speed <= MaxClipSpeed)) {
            fields.Fail("Speed", "must be from 0 to " + Text(MaxClipSpeed));
        }
        state.Loop = fields.GetOr<bool>("Loop", false);
        controller.States.push_back(std::move(state));
    }
    // The second pass starts once the list of states has stopped growing, so the reference handed
    // to ParseStateBody stays valid while transitions search that same list. Both lists share an
    // index because the first pass added one state per reader.
    for (std::size_t i = 0; i < states.size(); ++i) {
        ParseStateBody(states[i], controller.States[i], controller);
    }
    for (const FieldReader& transition : root.Elements("AnyState")) {
        controller.AnyStateTransitions.push_back(ParseTransition(transition, controller, true));
    }
    controller.DefaultState =
        root.Has("DefaultState") ? StateNamed(root, "DefaultState", controller.States) : 0;
    return controller;
}

// Returns the index of the first state with this hash, or -1 when there is none.
int AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < States.size(); ++i) {
        if (States[i].Hash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        if (Parameters[i].Hash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
