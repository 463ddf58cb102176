// Plays an animator controller on a game object: its parameters (by hashed id or by
// name), its current state and clip time, the transitions between states, the state
// behaviours, the clip events and the curves on the object and its children. Stepped
// by the animation phase on scaled time, or on unscaled time for screens shown in a pause.
#pragma once

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/AnimatedBehaviour.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public AnimatedBehaviour {
public:
    // Fields: "Controller" (asset path, e.g. "Animators/Hero"), "UpdateMode" ("Normal" or
    // "UnscaledTime"), "Speed" (-100 to 100).
    void Load(const FieldReader& fields);

    // Uses the controller at the asset path; it is loaded and bound when the animator
    // wakes (at once when it is awake already), and its default state is entered on
    // the next animation step.
    void SetController(std::string assetPath);
    const std::string& ControllerPath() const { return m_controllerPath; }
    // The controller is loaded and a state has been entered.
    bool IsInitialized() const { return m_controller != nullptr && m_state >= 0; }

    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Parameters by id (StringToHash of the name) or by name. An unknown parameter or
    // one of another type logs a warning and changes nothing (reads give 0 or false).
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    // A trigger stays set until a transition that tests it fires, which clears it.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool HasParameter(int id) const;

    // The state being played (an empty info before the first state is entered). The
    // animator has one layer, 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Switches to the state on the next animation step (exit and enter behaviours run there).
    void Play(std::string_view stateName) { Play(StringToHash(stateName)); }
    void Play(int stateNameHash);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float scaledDelta, float unscaledDelta) override;

private:
    struct CurveTarget {
        Handle<GameObject> Object;
        AlphaTarget Alpha;
    };
    struct BoundState {
        std::vector<std::unique_ptr<StateMachineBehaviour>> Behaviours;
        std::vector<MethodBinding> Events;
        std::vector<CurveTarget> Curves;
    };

    void Bind();
    void Reset();
    int ParameterOf(int id, ParameterType type, const char* operation) const;
    void SetValue(int id, ParameterType type, double value, const char* operation);
    AnimatorStateInfo InfoOf(int state) const;
    void EnterState(int state);
    void SwitchTo(int state);
    void AdvanceClip(double seconds);
    void FireEvents(double from, double to, bool includeFrom);
    void TryTransition();
    bool Satisfied(const AnimatorTransition& transition) const;
    void ApplyCurves();

    std::string m_controllerPath;
    const AnimatorController* m_controller = nullptr;
    std::vector<BoundState> m_bound;
    std::vector<double> m_values;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    float m_speed = 1.0f;
    int m_state = -1;
    int m_pendingPlay = -1;
    double m_time = 0.0;            // seconds of clip time in the current state
    bool m_fresh = false;           // no clip time has passed since the state was entered
    std::uint64_t m_generation = 0; // changes with every state entered and every reset
};

} // namespace engine
