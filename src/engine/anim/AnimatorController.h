// The shared, read-only description of an animator: parameters, states with their clip
// (length, speed, looping), transitions, state behaviours, clip events and keyframed
// curves. Parsed once per engine from "Animators/<Name>" files; animators play it.
//
// A file: {"Parameters": [{"Name", "Type": Int|Float|Bool|Trigger, "Default"}],
//   "DefaultState": name (else the first state), "AnyState": [transition],
//   "States": [{"Name", "Length" s, "Speed", "Loop", "Transitions": [transition],
//     "Behaviours": [{"Type", ...fields}], "Events": [{"Time" s, method binding fields}],
//     "Curves": [{"Path", "Property": Position|Rotation|Scale|Active|Alpha,
//                 "Keys": [{"Time" s, "Value": [x, y, z] or number or bool}]}]}]}
// A transition: {"To", "ExitTime" (normalised), "CanTransitionToSelf" (any state only),
//   "Conditions": [{"Parameter", "Mode": Greater|Less|Equals|NotEqual|If|IfNot, "Value"}]}.
#pragma once

#include "engine/core/MethodBinding.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Int, Float, Bool, Trigger };
enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };
enum class CurveProperty { Position, Rotation, Scale, Active, Alpha };

struct AnimatorParameter {
    std::string Name;
    int Hash = 0;
    ParameterType Type = ParameterType::Int;
    // The starting value (a bool or trigger reads it as false when 0).
    float Default = 0.0f;
};

struct TransitionCondition {
    int Parameter = 0; // index into the controller's parameters
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0.0f;
};

struct AnimatorTransition {
    int To = 0; // state index
    // The normalised time of the state from which the transition may fire; < 0 when it
    // fires on its conditions alone.
    float ExitTime = -1.0f;
    bool CanTransitionToSelf = false; // transitions from any state only
    std::vector<TransitionCondition> Conditions;
};

struct ClipEvent {
    float Time = 0.0f; // seconds into the clip
    MethodBinding Call;
};

struct CurveKey {
    float Time = 0.0f;
    glm::vec3 Value{0.0f}; // scalars (alpha, active) in x
};

struct AnimationCurve {
    std::string Path; // below the animator's object; empty for the object itself
    CurveProperty Property = CurveProperty::Position;
    std::vector<CurveKey> Keys;
    std::string Context;

    // Linear between keys, held before the first and after the last; the active flag
    // holds each key's value until the next key.
    glm::vec3 Evaluate(float time) const;
};

struct StateBehaviourEntry {
    const nlohmann::json* Fields = nullptr;
    std::string Context;
};

struct AnimatorState {
    std::string Name;
    int Hash = 0;
    float Length = 1.0f;
    float Speed = 1.0f;
    bool Loop = false;
    std::vector<AnimatorTransition> Transitions;
    std::vector<StateBehaviourEntry> Behaviours;
    std::vector<ClipEvent> Events; // by time
    std::vector<AnimationCurve> Curves;
};

struct AnimatorController {
    // The clips a file may describe: long enough that a frame passes few rounds of them,
    // and played no faster than this.
    static constexpr float MinClipLength = 0.001f;
    static constexpr float MaxClipLength = 3600.0f;
    static constexpr float MaxClipSpeed = 100.0f;

    std::string File;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> AnyStateTransitions;
    int DefaultState = 0;

    // Parses and checks a controller file; any fault is a ContentError naming file and
    // field. `json` must outlive the controller (the content cache keeps it).
    static AnimatorController Parse(const nlohmann::json& json, const std::string& file);

    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;
};

} // namespace engine
