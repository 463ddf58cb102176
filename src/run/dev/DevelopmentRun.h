// Lets animals wait on the track while the course's cages do not show them yet: once the
// run plays, every few metres a free animal waits ahead for the leader to catch. The run
// scene's content holds it; tests place their own animals through it.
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

    void Update() override;

    // Turns the waiting animals off (a test that places its own).
    void SetPlaceAnimals(bool place) { m_placeAnimals = place; }
    // An animal waits at `at`: a free unfound one when the run has one, else a found one.
    void PlaceAnimal(const glm::vec3& at);

private:
    void PlaceAnimalAhead(const engine::Transform& leader);

    // The unfound cage lets its animal out at once: it waits free on the track. The found
    // cage keeps a found animal until the leader reaches it.
    CharacterCageAi m_freeCage{nullptr, false};
    CharacterCageAi m_foundCage{nullptr, true};
    float m_nextAnimalX = 0.0f;
    bool m_started = false;
    bool m_placeAnimals = true;
};
