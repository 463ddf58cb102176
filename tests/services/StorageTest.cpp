// The storage cipher, its text encodings and the JSON file store.
#include "services/DataStoreProcessor.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(StorageCipher, MatchesTheAes256KnownAnswerAndPadsAFullBlock) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    const std::string keyText(key.begin(), key.end());
    const Bytes cipher = GlobalDataHelper::Encrypt(plain, keyText);
    ASSERT_EQ(cipher.size(), 32u) << "PKCS7 adds a whole block to 16 bytes";
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(GlobalDataHelper::Decrypt(cipher, keyText), plain);
    EXPECT_THROW(GlobalDataHelper::Decrypt(cipher, "another key of thirty-two bytes!"), std::runtime_error);
}

TEST(StorageCipher, DigestsAndBase64) {
    EXPECT_EQ(GlobalDataHelper::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GlobalDataHelper::Md5("AssetMap"), "c18c99b4a9d6b6f99a6e06e1f5d7ae50");
    for (const std::string text : {"", "a", "ab", "abc", "islands"}) {
        const Bytes bytes(text.begin(), text.end());
        EXPECT_EQ(GlobalDataHelper::Base64Decode(GlobalDataHelper::Base64Encode(bytes)), bytes) << text;
    }
    EXPECT_EQ(GlobalDataHelper::Base64Encode(Bytes{'a', 'b'}), "YWI=");
    EXPECT_THROW(GlobalDataHelper::Base64Decode("abc"), std::runtime_error);
}

TEST(StorageCipher, SixteenBytesOfJsonEncipherToThirtyTwo) {
    const std::string json = R"({"coins":1200}12)";
    ASSERT_EQ(json.size(), 16u);
    EXPECT_EQ(GlobalDataHelper::Base64Decode(DataStoreProcessor::EncryptData(json)).size(), 32u);
    EXPECT_EQ(DataStoreProcessor::DecryptData(DataStoreProcessor::EncryptData(json)), json);
}

TEST(StorageCipher, KeyComesFromTheSettingWhenItIsSet) {
    const std::string shipped = GlobalDataHelper::DataEncryptKey();
    EXPECT_EQ(shipped.size(), 32u);
    setenv("TAGALONG_STORAGE_KEY", "0123456789abcdef0123456789abcdef", 1);
    EXPECT_EQ(DataStoreProcessor::EncryptData(R"({"coins":1200}12)"),
              "SW7RY/zVmFpCtbyTqf+o8oqjYkH96N8FTcMlxsaVuJ4=");
    unsetenv("TAGALONG_STORAGE_KEY");
    EXPECT_EQ(GlobalDataHelper::DataEncryptKey(), shipped);
}

TEST(JsonFileStore, SavesAndLoadsPlainAndEnciphered) {
    TempDir dir;
    const nlohmann::json object = {{"island", 3}, {"name", "小岛"}, {"coins", {1, 2, 3}}};
    for (const bool encrypt : {false, true}) {
        const auto path = dir.Path() / (encrypt ? "secret.json" : "plain.json");
        DataStoreProcessor::Save(object, path, encrypt);
        EXPECT_EQ(DataStoreProcessor::Load(path, encrypt), object);
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    }
    EXPECT_THROW(DataStoreProcessor::Load(dir.Path() / "secret.json", false), std::runtime_error)
        << "an enciphered file read as plain fails in the parser";
}

TEST(JsonFileStore, MissingOrEmptyFileLoadsAsNothingAndDamagedFails) {
    TempDir dir;
    EXPECT_EQ(DataStoreProcessor::Load(dir.Path() / "none.json", true), std::nullopt);
    std::ofstream(dir.Path() / "empty.json").close();
    EXPECT_EQ(DataStoreProcessor::Load(dir.Path() / "empty.json", false), std::nullopt);
    std::ofstream(dir.Path() / "bad.json") << "not base64 at all!";
    try {
        DataStoreProcessor::Load(dir.Path() / "bad.json", true);
        FAIL() << "a damaged file must not load";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
    }
}

} // namespace
