// A marker component with an id, for tools that find objects in scene files.
#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/core/Behaviour.h"

#include <string>

class EditorTool final : public engine::Behaviour {
public:
    void Load(const engine::FieldReader& fields) { Id = fields.GetOr<std::string>("Id", ""); }
    std::string Id;
};
