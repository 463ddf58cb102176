// What the run screens read of the run every frame: the flow's state and flags, the
// distance, the head's ability, the queue, the island, and for the end-of-run screens the
// coin doubling, a failed forced relive ad, the record cache and the characters found. The
// run is a sibling the screens cannot see, so the game fills the view at boot through
// SetSource; without one it reads as a run that is not playing.
#pragma once

#include <glm/glm.hpp>
#include <vector>

struct RunScreenView {
    bool IsPlay = false;
    bool CanRecord = false;
    bool IsRecord = false;
    // The character caught last, -1 before any catch.
    int LastNewCharacterId = -1;
    // Metres run.
    int CurRunDistance = 0;
    // How much of a running ability is left, 1 to 0.
    float BuffStateRate = 0.0f;
    // 0: the head's collected-skill ability; 1: shooting at a character to be found.
    int AbilityKind = 0;
    // The ability's progress: collecting (neither), ready, or running (keep).
    bool AbilityReady = false;
    bool AbilityKeep = false;
    // The queue's head, -1 for an empty queue.
    int HeadCharacterId = -1;
    int ListCharacterNum = 0;
    // The first character to be found runs dizzy in front of the queue.
    bool HasCharacterDazzy = false;
    int CurThemeType = 0;
    // The head on the screen, in pixels from the bottom-left corner.
    glm::vec3 HeadScreenPosition{0.0f};
    // The coin-doubling ad was watched: the scored missions pay double again.
    bool TwiceScore = false;
    // Cleared when a forced relive ad failed: the scored missions then pay nothing.
    bool WatchMustReliveAd = true;
    bool HasRecordCache = false;
    // The characters found in this run, in the order found; null before any run.
    const std::vector<int>* SaveCharacterList = nullptr;

    using Source = void (*)(RunScreenView& view);
    static void SetSource(Source source);
    // The run as it stands now.
    static const RunScreenView& Current();
};
