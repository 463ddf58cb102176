// Stands in for the run flow while it is still to come, so that a run opened with the game's
// development switch can be played: when the run scene's managers are ready it plays the
// start animation, then fills the queue and plays on the course, restyles the world when
// the UFO sets the queue down on a new island, and every few metres lets a free animal wait ahead for the
// leader to catch. The run scene's content holds it; nothing else talks to it.
#pragma once

#include "engine/core/Transform.h"
#include "frame/observers/MonoBehaviorObserver.h"
#include "run/ai/CharacterCageAi.h"

class DevelopmentRun final : public MonoBehaviorObserver {
public:
    // Metres between two waiting animals, and how far ahead of the leader one appears.
    static constexpr float AnimalSpacing = 38.0f;
    static constexpr float AnimalAhead = 60.0f;
    // The lanes an animal may wait in, either side of the middle.
    static constexpr float LaneHalfWidth = 6.0f;

    // The start-up loading screen hides once the first scene has loaded; the state holder
    // that keeps that flag lies above the run, so the game fills this hook at boot.
    using FinishLodingSink = void (*)();
    static void SetFinishLodingSink(FinishLodingSink sink);

    void Start() override;
    void Update() override;

    bool Started() const { return m_started; }
    // Turns the waiting animals off (a test that places its own).
    void SetPlaceAnimals(bool place) { m_placeAnimals = place; }
    // An animal waits at `at`: a free unfound one when the run has one, else a found one.
    void PlaceAnimal(const glm::vec3& at);

private:
    void OnGamePlay();
    void OnFinishShowStartAnimator();
    void OnChangeTheme();
    void PlaceAnimalAhead(const engine::Transform& leader);

    // The unfound cage lets its animal out at once: it waits free on the track. The found
    // cage keeps a found animal until the leader reaches it.
    CharacterCageAi m_freeCage{nullptr, false};
    CharacterCageAi m_foundCage{nullptr, true};
    float m_nextAnimalX = 0.0f;
    bool m_started = false;
    bool m_placeAnimals = true;
};
