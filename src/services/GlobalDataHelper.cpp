/*
 * Both directions of the cipher go through Run, which feeds the whole input to one context and
 * trims the output to what was written. Calls that give no key take it from DataEncryptKey, which
 * reads the environment again each time. Base64 and MD5 work apart from the cipher. Failures of
 * the cipher, the decoder and the digest come out as exceptions, not as empty results.
 */
#include "services/GlobalDataHelper.h"

#include "engine/platform/SettingError.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

// Its length is also the length a setting must have, and Run accepts 32 bytes only, so the two
// must stay equal.
constexpr std::string_view DefaultKey = "t4g4l0ngq2v8k3m9x7p1r5w6z0c2n8b4";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(const Bytes& input, std::string_view key, bool encrypt) {
    if (key.size() != 32) {
        throw std::invalid_argument("the storage cipher needs a key of 32 bytes");
    }
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr,
                                      reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("the storage cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes, so the output can outgrow the input: 16 bytes encipher to 32,
    // and none to 16.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int tail = 0;
    // The final call writes behind what the update wrote. It adds the padding when enciphering,
    // and checks and strips it when deciphering, which is where a wrong key or a cut text usually
    // shows.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) {
        throw std::runtime_error(encrypt ? "enciphering failed"
                                         : "the data is not enciphered with the storage key");
    }
    output.resize(static_cast<std::size_t>(written + tail));
    return output;
}

// The value of each Base64 character; −1 for every other byte, "=" included.
constexpr std::array<std::int8_t, 256> Base64Values = [] {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<std::int8_t, 256> values{};
    // Filled before the loop, because 0 is a real value, that of "A".
    values.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        // "A" gets 0, "a" 26, "0" 52 and "/" 63.
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

[[noreturn]] void NotBase64() {
    throw std::runtime_error("stored text is not Base64");
}

std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += Digits[digest[i] >> 4];
        text += Digits[digest[i] & 0x0f];
    }
    return text;
}

} // namespace

std::string GlobalDataHelper::DataEncryptKey() {
    const char* setting = std::getenv("TAGALONG_STORAGE_KEY");
    // Only an absent setting falls back to the default; one that is set but empty has length 0 and
    // throws below.
    if (setting == nullptr) {
        return std::string(DefaultKey);
    }
    const std::string_view key = setting;
    if (key.size() != DefaultKey.size()) {
        throw engine::SettingError("the setting TAGALONG_STORAGE_KEY must be " +
                                   std::to_string(DefaultKey.size()) + " bytes long, not " +
                                   std::to_string(key.size()));
    }
    return std::string(key);
}

Bytes GlobalDataHelper::Encrypt(const Bytes& plain, std::string_view key) {
    return Run(plain, key, true);
}

Bytes GlobalDataHelper::Decrypt(const Bytes& cipher, std::string_view key) {
    return Run(cipher, key, false);
}

std::string GlobalDataHelper::Base64Encode(const Bytes& bytes) {
    // Four characters for each started group of 3 bytes: 4 bytes give 4 * (6 / 3) = 8. The
    // encoder's closing zero byte lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Bytes GlobalDataHelper::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        NotBase64();
    }
    // At most two "=" are taken off here; one left in front of them meets the −1 of the table and
    // is refused.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char c : text.substr(0, text.size() - padding)) {
        const int value = Base64Values[static_cast<unsigned char>(c)];
        if (value < 0) {
            NotBase64();
        }
        // At most 12 bits are unread at this point, so 16 are enough and older ones can be
        // dropped. "TWE=" brings 19, 22 and 4, which give the bytes 0x4d and 0x61 with two 0 bits
        // left over.
        bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xffffu;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
        }
    }
    // "TWF=" would give the same two bytes as "TWE=" but leaves the bits 01, so it is refused and
    // each byte sequence has a single accepted text.
    if ((bits & ((1u << pending) - 1)) != 0) {
        NotBase64();
    }
    return bytes;
}

std::string GlobalDataHelper::Md5(std::string_view text) {
    return Md5(Bytes(text.begin(), text.end()));
}

std::string GlobalDataHelper::Md5(const Bytes& bytes) {
    // Sized for the largest digest of the library; MD5 sets length to 16, which Hex turns into 32
    // digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    return Hex(digest, length);
}
