// The share pause (layer 14) when a new character is caught: its poster (the sprite
// "Poster" with the head "Icon", redrawn for the character's type through the share service), name and
// description, and the coins a share earns; buttons to share it or close the pause. Every
// tween on the root plays in and out together.
#pragma once

#include "engine/anim/Tweener.h"
#include "engine/core/Handle.h"
#include "ui/UiLayer.h"
#include "ui/UiPosterTexture.h"

#include <memory>
#include <vector>

class UiDynamicLabel;

class SharePauseUiLayer final : public UiLayer {
public:
    // Binds the poster with its labels ("NameLabel", "DescribeLabel",
    // "ShareReward/RewardLabel") and its head icon; lends the poster to the share service.
    explicit SharePauseUiLayer(const UiLayerConfig& config);
    ~SharePauseUiLayer() override;

    // Shows the last caught character and the share reward.
    void Show() override;
    void Hide() override;

    UiPosterTexture& Poster() const { return *m_texture; }

private:
    void PlayTweens(bool forward);

    std::vector<engine::Handle<engine::Tweener>> m_tweenArray;
    UiDynamicLabel* m_characterNameLabel = nullptr;
    UiDynamicLabel* m_characterDesLabel = nullptr;
    UiDynamicLabel* m_shareAchieveLabel = nullptr;
    std::unique_ptr<UiPosterTexture> m_texture;
};
