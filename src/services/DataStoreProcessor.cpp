#include "services/DataStoreProcessor.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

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
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + path.string());
    }
}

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
