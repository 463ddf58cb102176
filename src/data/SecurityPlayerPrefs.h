// The game's wrapper around the player's store: every record reaches the store through
// it. It runs in plain mode, passing each call to the engine's preference store; the
// enciphered single-file mode is switched off and not built.
#pragma once

#include <string>
#include <string_view>

class SecurityPlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};
