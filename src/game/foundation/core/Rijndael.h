#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The cipher of the save files: AES-256 in CBC mode with PKCS#7 padding. Bytes travel in strings.
class Rijndael {
public:
    /// `key` is a pass phrase of 32 characters; the vector is that of the "SaveFiles" settings. Empty on
    /// failure.
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
    /// Throws `std::runtime_error`.
    static std::string Decrypt(std::string_view soup, std::string_view key);

    /// Both throw `std::runtime_error` for empty input, a key that is not 32 bytes or a vector that is
    /// not 16.
    static std::string EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                            std::string_view IV);
    static std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                              std::string_view IV);
};

}  // namespace game
