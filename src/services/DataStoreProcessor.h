// Saves a JSON object to a file of its own, plain or enciphered (Base64 of the storage
// cipher), and loads it back. A save writes a temporary file, syncs it to the disk and
// renames it over the old one, so a crash never leaves half a file.
#pragma once

#include "services/GlobalDataHelper.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

class DataStoreProcessor {
public:
    static std::string EncryptData(std::string_view text);
    static std::string DecryptData(std::string_view text);
    static Bytes EncryptData(const Bytes& bytes) { return GlobalDataHelper::Encrypt(bytes); }
    static Bytes DecryptData(const Bytes& bytes) { return GlobalDataHelper::Decrypt(bytes); }

    // Throws std::runtime_error when the file cannot be written, synced or put in place;
    // no temporary file is left behind then.
    static void Save(const nlohmann::json& object, const std::filesystem::path& path, bool isEncrypt);
    // Nothing for a missing or empty file; a damaged one throws with a message naming it.
    static std::optional<nlohmann::json> Load(const std::filesystem::path& path, bool isEncrypt);
};
