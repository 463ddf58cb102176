// The rules a level configuration must keep for the layers and group instances to run it:
// unique ids, keys that resolve, stages the chooser can walk, group sets of one shape per
// layer, arrangements within their slots, pools that exist and hold enough copies for what
// the layers show at once (a copy that returns itself counts until it goes back behind the
// runner, past its group; the pool's template tag says how far).
// LevelConfigManager runs it when the scene starts; the content tests run it on the shipped file.
#pragma once

#include <string_view>

struct LevelConfig;
struct PoolConfig;

class LevelConfigCheck {
public:
    // How far ahead of the runner every layer keeps its groups built: the camera's view.
    static constexpr float ViewDistance = 220.0f;
    static constexpr int MaxTurnNo = 20;

    // Throws engine::ContentError naming `file`, the record (set, choice set, stage...) and
    // the field; a pool too small names the pool where it was read (the scene) and `file`.
    // Without `pools` the pool rules are left out.
    static void Check(const LevelConfig& config, std::string_view file, const PoolConfig* pools);
    // The save-group schedule draws its offset from `from` to `end` inclusive.
    static void CheckCharacterUnits(int from, int end, std::string_view file);
};
