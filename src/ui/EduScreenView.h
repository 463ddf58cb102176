// What the hub screens read of the hub: whether the hub has finished loading, whether a run
// came before, and where the start character stands on the screen (none while no slot shows
// it: the tutorial's pointer then hides). The hub is a sibling the screens cannot see, so the game fills the
// view at boot through SetSource; without one it reads as a hub still loading.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

struct EduScreenView {
    bool FinishLoading = false;
    // Whether a run in the run scene has been played since the game started (the tutorial's
    // run does not count): a return from it may bring an offer.
    bool HasInGame = false;
    // In pixels from the bottom-left corner.
    std::optional<glm::vec3> StartCharacterScreenPosition;

    using Source = void (*)(EduScreenView& view);
    static void SetSource(Source source);
    // The hub as it stands now.
    static const EduScreenView& Current();
};
