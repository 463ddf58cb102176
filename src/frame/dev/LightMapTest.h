// A demo script, not used by the game's scenes: when its object wakes it makes light map
// data of its list of pictures, and puts two debug buttons on the main UI canvas: "show"
// gives the render settings those light maps, "hide" takes every light map away. The
// mesh renderers that name a light map by index show the difference. A development
// scene or a test attaches it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/LightmapData.h"

#include <memory>
#include <vector>

namespace engine {
class FieldReader;
class GameObject;
class Texture;
} // namespace engine

class LightMapTest final : public engine::Behaviour {
public:
    // "Textures": asset paths of the pictures, in light map index order.
    void Load(const engine::FieldReader& fields);
    void Awake() override;
    void OnDestroy() override;

    // What the buttons do.
    void Show();
    void Hide();

    std::vector<std::shared_ptr<engine::Texture>> Textures;

private:
    // The buttons' panel on the canvas, none without a UI root.
    void MakeButtons();

    std::vector<engine::LightmapData> m_lightmaps;
    engine::Handle<engine::GameObject> m_buttons;
};
