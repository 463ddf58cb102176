// A widget that draws one sprite of an atlas, by name: whole and stretched (Simple),
// with its borders kept and only its middle stretched (Sliced), or cut to a fill amount
// from the left or from the bottom (Filled, for bars). Screens change its name at run
// time to show another picture and set its fill every frame for progress bars.
#pragma once

#include "engine/widgets/Widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Atlas;
struct SpriteData;

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical };

class Sprite final : public Widget {
public:
    const std::shared_ptr<Atlas>& GetAtlas() const { return m_atlas; }
    void SetAtlas(std::shared_ptr<Atlas> atlas);
    const std::string& SpriteName() const { return m_spriteName; }
    // A name the atlas lacks logs one line and draws nothing.
    void SetSpriteName(std::string_view name);
    // The atlas area of the current name, or null.
    const SpriteData* Data() const { return m_data; }

    SpriteType Type() const { return m_type; }
    void SetType(SpriteType type);
    // 0..1 of the sprite shown by a filled sprite, from the left (or the bottom).
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    FillDirection Fill() const { return m_fillDirection; }
    void SetFillDirection(FillDirection direction);

    // Widget fields and "Atlas" (asset path), "SpriteName", "SpriteType" (Simple, Sliced,
    // Filled; "Type" names the component in scene files), "FillAmount", "FillDirection"
    // (Horizontal, Vertical).
    void Load(const FieldReader& fields);

    void AddQuads(UiMesh& mesh) override;

private:
    void Resolve();

    std::shared_ptr<Atlas> m_atlas;
    std::string m_spriteName;
    const SpriteData* m_data = nullptr;
    SpriteType m_type = SpriteType::Simple;
    float m_fillAmount = 1.0f;
    FillDirection m_fillDirection = FillDirection::Horizontal;
};

} // namespace engine
