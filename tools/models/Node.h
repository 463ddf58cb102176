// Builders for the nodes of a prefab file: objects with a transform, children and
// components, and the few components the character models carry. The animal and the
// model writer assemble their trees from these.
#pragma once

#include "pictures/Colour.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace models {

using Vec = std::array<double, 3>;
using json = nlohmann::ordered_json;

// An object named `name` at a local pose; identity parts are left out of the file.
json Object(const std::string& name, Vec position = {0, 0, 0}, Vec rotation = {0, 0, 0},
            Vec scale = {1, 1, 1});
// Appends `child` to the object's children and returns the stored child.
json& AddChild(json& parent, json child);
void AddComponent(json& object, json component);
void SetActive(json& object, bool active);

// [r, g, b, a], rounded for the file.
json ColourOf(const pictures::Colour& colour);

// A primitive mesh ("Box", "Sphere", "Capsule", "Cylinder", "Cone", "Plane") in a flat
// colour with a soft light rim.
json Renderer(const std::string& mesh, const pictures::Colour& colour);
// An object holding only a mesh.
json Part(const std::string& name, const std::string& mesh, const pictures::Colour& colour, Vec position,
          Vec scale, Vec rotation = {0, 0, 0});

} // namespace models
