/*
 * Builds prefab nodes as ordered JSON trees. Object makes a named node, AddChild and AddComponent
 * attach to it, and Part does both steps for a node with one mesh. A node gains Transform,
 * Children or Components just when something is put there, and vector and colour numbers are
 * rounded on the way in.
 */
#include "models/Node.h"

#include <cmath>

namespace models {
namespace {

// Four decimals keep the files short and the values exact enough for a model.
double Round(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

json Vector(const Vec& v) {
    return json::array({Round(v[0]), Round(v[1]), Round(v[2])});
}

} // namespace

json ColourOf(const pictures::Colour& c) {
    return json::array({Round(c.R), Round(c.G), Round(c.B), Round(c.A)});
}

json Object(const std::string& name, Vec position, Vec rotation, Vec scale) {
    json object = {{"Name", name}};
    json transform = json::object();
    // Compared before rounding, so 0.00001 still writes a Position, holding 0.0.
    if (position != Vec{0, 0, 0}) {
        transform["Position"] = Vector(position);
    }
    if (rotation != Vec{0, 0, 0}) {
        transform["Rotation"] = Vector(rotation);
    }
    if (scale != Vec{1, 1, 1}) {
        transform["Scale"] = Vector(scale);
    }
    if (!transform.empty()) {
        object["Transform"] = transform;
    }
    return object;
}

json& AddChild(json& parent, json child) {
    // Indexing a missing key stores null, which push_back turns into an array. The returned
    // reference holds until the next child joins the same parent, as the array may then move its
    // elements.
    json& children = parent["Children"];
    children.push_back(std::move(child));
    return children.back();
}

void AddComponent(json& object, json component) {
    object["Components"].push_back(std::move(component));
}

void SetActive(json& object, bool active) {
    object["Active"] = active;
}

json Renderer(const std::string& mesh, const pictures::Colour& colour) {
    const pictures::Colour rim = colour.Shade(0.7).WithAlpha(0.6);
    return {
        {"Type", "MeshRenderer"}, {"Mesh", mesh}, {"Color", ColourOf(colour)}, {"RimColor", ColourOf(rim)}};
}

json Part(const std::string& name, const std::string& mesh, const pictures::Colour& colour, Vec position,
          Vec scale, Vec rotation) {
    json part = Object(name, position, rotation, scale);
    AddComponent(part, Renderer(mesh, colour));
    return part;
}

} // namespace models
