// The game's wrapper around the player's store: every record reaches the store through
// it. It runs in plain mode, passing each call to the engine's preference store; the
// enciphered single-file mode is switched off and not built. A key read as another kind
// than it holds (a text where a number is read) is a damaged value: it reads as the
// caller's default, with one log line naming the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SecurityPlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    // The stored value when the key holds one of that kind; nothing when absent or damaged.
    static std::optional<int> FindInt(std::string_view key);
    static std::optional<float> FindFloat(std::string_view key);
    static std::optional<std::string> FindString(std::string_view key);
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
