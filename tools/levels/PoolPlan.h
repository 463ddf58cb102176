// The pool configuration of the run and tutorial scenes (PoolManager "Config"): every
// pooled kind of the course with its flags, each sized to the most the level configuration
// can show at once plus a margin. main.cpp prints it for the scene files.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace levels {

using json = nlohmann::json;

// The most copies of each pool ("<Type>/<id>") the layers can show at once: per layer, the
// most one placement of any of its sets shows, times the groups whose copies may be out at
// once (those the layer keeps, and for copies that return themselves, the groups they
// outlive until they go back behind the runner).
std::map<std::string, int> MostShown(const json& levelConfig);

// The pool entries, in build order: landforms, obstacles, decorations, items, effects.
json BuildPoolConfig(const json& levelConfig);

} // namespace levels
