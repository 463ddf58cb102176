// The storage cipher, its key setting, its text encodings and the JSON file store.
#include "engine/platform/SettingError.h"
#include "services/DataStoreProcessor.h"
#include "support/TempDir.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// Pins down the bytes that storage produces and the way it fails. The cipher tests go from the raw
// AES block through Base64 to the text that DataStoreProcessor makes with the key in force, and
// the file tests save and load JSON through that same path or as plain text. FromHex turns the
// known answers into bytes. The key setting is an environment variable and the file-size limit
// belongs to the process, so a test that changes either must put it back before it ends.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    // Digits are taken in pairs, so an odd last digit is dropped ("abc" gives the single byte
    // 0xab) and an empty text gives no bytes.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(StorageCipher, MatchesTheAes256KnownAnswerAndPadsAFullBlock) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    // The key begins with a zero byte, so the string is built from a range; building it from a C
    // string would stop at once and give an empty key.
    const std::string keyText(key.begin(), key.end());
    const Bytes cipher = GlobalDataHelper::Encrypt(plain, keyText);
    ASSERT_EQ(cipher.size(), 32u) << "PKCS7 adds a whole block to 16 bytes";
    // The known answer covers one block, so only the first 16 bytes are compared with it; the
    // other 16 come from the padding.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(GlobalDataHelper::Decrypt(cipher, keyText), plain);
    // This key is 32 bytes long as well, so the refusal cannot be about its length and has to come
    // from the deciphering itself.
    EXPECT_THROW(GlobalDataHelper::Decrypt(cipher, "another key of thirty-two bytes!"), std::runtime_error);
}

TEST(StorageCipher, DigestsAndBase64) {
    EXPECT_EQ(GlobalDataHelper::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GlobalDataHelper::Md5("AssetMap"), "c18c99b4a9d6b6f99a6e06e1f5d7ae50");
    // The lengths 0, 1, 2, 3 and 7 reach each form of padding: one byte left over needs two "=",
    // two left over need one, and a multiple of three needs none.
    for (const std::string text : {"", "a", "ab", "abc", "islands"}) {
        const Bytes bytes(text.begin(), text.end());
        EXPECT_EQ(GlobalDataHelper::Base64Decode(GlobalDataHelper::Base64Encode(bytes)), bytes) << text;
    }
    EXPECT_EQ(GlobalDataHelper::Base64Encode(Bytes{'a', 'b'}), "YWI=");
    EXPECT_THROW(GlobalDataHelper::Base64Decode("abc"), std::runtime_error);
}

// Text is a C string and cannot hold a zero byte, while the decoded side is a std::string with its
// own length and can, as the "AAAA" case needs.
struct Base64Case {
    const char* Text;
    // The decoded bytes; nothing when the text must be refused.
    std::optional<std::string> Bytes;
};

TEST(StorageCipher, Base64DecodesExactlyTheStandardPaddedFormAndRefusesAnyOther) {
    // "Zh==" and "Zm9=" have good letters and padding but are refused for their spare bits: "Zg"
    // and "Zh" both begin with the eight bits of "f", and only "g" leaves the last four at zero.
    // Taking both would let two texts stand for the same bytes.
    const std::vector<Base64Case> cases = {
        // The test vectors of RFC 4648.
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        {"+/+/", std::string("\xfb\xff\xbf", 3)},
        {"AAAA", std::string(3, '\0')},
        // Malformed.
        {"====", std::nullopt},
        {"A===", std::nullopt},
        {"QQ==QQ==", std::nullopt},
        {"Zg==Zg==", std::nullopt},
        {"=Zg=", std::nullopt},
        {"Zg=A", std::nullopt},
        {"Zg=", std::nullopt},
        {"Zg", std::nullopt},
        {"Zm9v\n", std::nullopt},
        {"Zm 9", std::nullopt},
        {"Zm-_", std::nullopt},
        {"Zm9\xff", std::nullopt},
        {"Zh==", std::nullopt},
        {"Zm9=", std::nullopt},
    };
    for (const Base64Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.Text + "\"");
        if (c.Bytes) {
            const Bytes bytes(c.Bytes->begin(), c.Bytes->end());
            EXPECT_EQ(GlobalDataHelper::Base64Decode(c.Text), bytes);
            // Encoding the bytes again must give the same text, which shows that an accepted text
            // is the one form the encoder writes.
            EXPECT_EQ(GlobalDataHelper::Base64Encode(bytes), c.Text);
        } else {
            EXPECT_THROW(GlobalDataHelper::Base64Decode(c.Text), std::runtime_error);
        }
    }
}

TEST(StorageCipher, SixteenBytesOfJsonEncipherToThirtyTwo) {
    // The trailing 12 brings the text to 16 bytes and makes it invalid JSON, so the round trip
    // also shows that the cipher functions do not parse what they are given.
    const std::string json = R"({"coins":1200}12)";
    ASSERT_EQ(json.size(), 16u);
    EXPECT_EQ(GlobalDataHelper::Base64Decode(DataStoreProcessor::EncryptData(json)).size(), 32u);
    EXPECT_EQ(DataStoreProcessor::DecryptData(DataStoreProcessor::EncryptData(json)), json);
}

TEST(StorageCipher, KeyComesFromTheSettingWhenItIsSet) {
    // Taken before the variable is set, so that the last check can tell whether removing the
    // setting brings this key back. The test relies on the variable being unset when it starts.
    const std::string shipped = GlobalDataHelper::DataEncryptKey();
    EXPECT_EQ(shipped.size(), 32u);
    setenv("TAGALONG_STORAGE_KEY", "0123456789abcdef0123456789abcdef", 1);
    // The exact text is fixed because data already stored depends on it: a change of mode, padding
    // or encoding would fail here. It also means that equal input and key must give equal output.
    EXPECT_EQ(DataStoreProcessor::EncryptData(R"({"coins":1200}12)"),
              "SW7RY/zVmFpCtbyTqf+o8oqjYkH96N8FTcMlxsaVuJ4=");
    unsetenv("TAGALONG_STORAGE_KEY");
    EXPECT_EQ(GlobalDataHelper::DataEncryptKey(), shipped);
}

TEST(StorageCipher, AKeySettingOfTheWrongLengthIsRefusedWithoutShowingIt) {
    // The lengths are 0, 12 and 33. The empty one shows that a variable set to nothing counts as a
    // bad key, not as a missing setting.
    for (const std::string key : {"", "short-secret", "0123456789abcdef0123456789abcdef0"}) {
        SCOPED_TRACE(key.size());
        setenv("TAGALONG_STORAGE_KEY", key.c_str(), 1);
        try {
            GlobalDataHelper::CheckStorageKey();
            ADD_FAILURE() << "a key of " << key.size() << " bytes was taken";
        } catch (const engine::SettingError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("TAGALONG_STORAGE_KEY"), std::string::npos) << message;
            // An empty key is left out of the search because find("") succeeds in any message.
            EXPECT_TRUE(key.empty() || message.find(key) == std::string::npos) << message;
        }
        // Enciphering must refuse the key too, so a caller that skipped CheckStorageKey does not
        // store data under it.
        EXPECT_THROW(DataStoreProcessor::EncryptData("{}"), engine::SettingError);
    }
    unsetenv("TAGALONG_STORAGE_KEY");
    EXPECT_NO_THROW(GlobalDataHelper::CheckStorageKey());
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

// A write that fails half way (here: the file-size limit, which holds for root too) is
// reported, leaves no temporary file, and keeps the file saved before.
TEST(JsonFileStore, AFailedWriteIsReportedAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto path = dir.Path() / "save.json";
    const nlohmann::json before = {{"coins", 1}};
    DataStoreProcessor::Save(before, path, false);
    // 64 * 1024 = 65536 characters are well over the 4096 bytes allowed below, while the first
    // save is far under them.
    const nlohmann::json large = {{"coins", std::string(64 * 1024, 'x')}};

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards without special rights.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered, so
    // that the oversized write returns an error that Save can report.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool thrown = false;
    try {
        DataStoreProcessor::Save(large, path, false);
    } catch (const std::runtime_error& e) {
        thrown = true;
        EXPECT_NE(std::string(e.what()).find("save.json"), std::string::npos) << e.what();
    }
    // The limit goes back before the checks, so that nothing written later in this process is cut
    // short.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(thrown) << "a failed write must not pass for a save";
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    EXPECT_EQ(DataStoreProcessor::Load(path, false), before);
}

TEST(JsonFileStore, MissingOrEmptyFileLoadsAsNothingAndDamagedFails) {
    TempDir dir;
    EXPECT_EQ(DataStoreProcessor::Load(dir.Path() / "none.json", true), std::nullopt);
    std::ofstream(dir.Path() / "empty.json").close();
    EXPECT_EQ(DataStoreProcessor::Load(dir.Path() / "empty.json", false), std::nullopt);
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before Load opens it. Spaces and "!" are outside the Base64 alphabet, so the file
    // fails at decoding.
    std::ofstream(dir.Path() / "bad.json") << "not base64 at all!";
    try {
        DataStoreProcessor::Load(dir.Path() / "bad.json", true);
        FAIL() << "a damaged file must not load";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
    }
}

} // namespace
