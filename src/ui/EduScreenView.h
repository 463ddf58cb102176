// What the hub screens read of the hub: whether the hub has finished loading, and where the
// start character stands on the screen (none while no slot shows it: the tutorial's pointer
// then hides). The hub is a sibling the screens cannot see, so the game fills the view at
// boot through SetSource; without one it reads as a hub still loading.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

struct EduScreenView {
    bool FinishLoading = false;
    // In pixels from the bottom-left corner.
    std::optional<glm::vec3> StartCharacterScreenPosition;

    using Source = void (*)(EduScreenView& view);
    static void SetSource(Source source);
    // The hub as it stands now.
    static const EduScreenView& Current();
};
