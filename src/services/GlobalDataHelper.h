// The cipher of the game's own files: AES-256 in ECB mode with PKCS7 padding, keyed by
// the storage key. The key comes from the setting TAGALONG_STORAGE_KEY (32 bytes) when it
// is set, else from the shipped default; it is never logged. Also the digest and text
// encodings the stored files and bundle names use (MD5 hex, Base64).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class GlobalDataHelper {
public:
    // The 32 bytes of the storage key. A setting of another length throws
    // engine::SettingError, whose message names the setting but not its value.
    static std::string DataEncryptKey();
    // The same check alone: the game's boot calls it, so a wrong key stops the start
    // before anything is enciphered.
    static void CheckStorageKey() { DataEncryptKey(); }

    static Bytes Encrypt(const Bytes& plain) { return Encrypt(plain, DataEncryptKey()); }
    // Throws std::runtime_error when the bytes are not a cipher text of this key.
    static Bytes Decrypt(const Bytes& cipher) { return Decrypt(cipher, DataEncryptKey()); }
    // The same cipher with a key of 32 bytes given by the caller.
    static Bytes Encrypt(const Bytes& plain, std::string_view key);
    static Bytes Decrypt(const Bytes& cipher, std::string_view key);

    static std::string Base64Encode(const Bytes& bytes);
    // Throws std::runtime_error on text that is not standard padded Base64: its length a
    // multiple of 4, only the standard alphabet, at most two "=" and those at the very end,
    // and the bits the padding drops all 0.
    static Bytes Base64Decode(std::string_view text);

    // 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view text);
    static std::string Md5(const Bytes& bytes);
};
