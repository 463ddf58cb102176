/*
 * Stores JSON objects as files, plain or enciphered, so that a failed save leaves the previous
 * file in place. Save writes a temporary file, syncs it, renames it over the target and syncs the
 * folder, in that order. Load reverses the encoding and must be given the same isEncrypt as the
 * Save that wrote the file. EncryptData and DecryptData also serve text that is not kept by Save.
 */
#include "services/DataStoreProcessor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// write() may take only part of the text, so the rest is offered again until none is left. A call
// interrupted by a signal is repeated, and any other failure returns false with errno left for the
// caller's message.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the new name of a renamed file durable. A folder that cannot be synced (some file
// systems refuse it with EINVAL) is left to the system.
void SyncFolder(const std::filesystem::path& file) {
    // A bare name such as "save.json" has no parent path, and its folder is the current one.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        throw std::runtime_error("cannot open the folder of " + file.string() + ": " + std::strerror(errno));
    }
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    // Kept now because close() may overwrite errno before the message is built.
    const int error = errno;
    ::close(handle);
    if (!synced) {
        throw std::runtime_error("cannot sync the folder of " + file.string() + ": " + std::strerror(error));
    }
}

} // namespace

std::string DataStoreProcessor::EncryptData(std::string_view text) {
    return GlobalDataHelper::Base64Encode(GlobalDataHelper::Encrypt(Bytes(text.begin(), text.end())));
}

std::string DataStoreProcessor::DecryptData(std::string_view text) {
    const Bytes plain = GlobalDataHelper::Decrypt(GlobalDataHelper::Base64Decode(text));
    return std::string(plain.begin(), plain.end());
}

void DataStoreProcessor::Save(const nlohmann::json& object, const std::filesystem::path& path,
                              bool isEncrypt) {
    const std::string json = object.dump();
    const std::string text = isEncrypt ? EncryptData(json) : json;
    std::filesystem::path temporary = path;
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces the target in a single step.
    temporary += ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        throw std::runtime_error("cannot write " + temporary.string() + ": " + std::strerror(errno));
    }
    std::string failure;
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    if (!WriteAll(file, text) || ::fsync(file) != 0) {
        failure = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    }
    // Closing can report a write error too, but the first failure is the one kept.
    if (::close(file) != 0 && failure.empty()) {
        failure = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    }
    std::error_code error;
    if (failure.empty()) {
        std::filesystem::rename(temporary, path, error);
        if (error) {
            failure = "cannot replace " + path.string() + ": " + error.message();
        }
    }
    if (!failure.empty()) {
        // The failure text is already built, so reusing error here loses nothing, and a failed
        // removal is ignored.
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(failure);
    }
    // If this throws, the new file is already in place under its name, and only its durability is
    // in doubt.
    SyncFolder(path);
}

// A file that cannot be opened and an empty one both count as nothing saved and give nullopt.
// Content that cannot be decoded or parsed throws instead, so a caller can tell damage from a
// first start.
std::optional<nlohmann::json> DataStoreProcessor::Load(const std::filesystem::path& path, bool isEncrypt) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string stored = text.str();
    if (stored.empty()) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(isEncrypt ? DecryptData(stored) : stored);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + " is damaged: " + e.what());
    }
}
