/*
 * Encrypts and decrypts text with OpenSSL. The text-level calls turn the pass phrase and the
 * configured vector into bytes, and both directions then meet in `Transform`, which checks the
 * sizes and runs the cipher. It reports each failure by throwing; `Encrypt` logs that and returns
 * an empty optional, while `Decrypt` logs it and throws it on.
 */
#include "game/foundation/core/Rijndael.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/foundation/core/SaveFileSettings.h"

namespace game {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

enum class Direction { Decrypt, Encrypt };

/// One byte for each character of a UTF-8 text: its own within ASCII, else a question mark.
std::string AsciiBytes(std::string_view text) {
    std::string bytes;
    for (const unsigned char byte : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte letter
        // such as C3 A9 yields one question mark. A phrase of 32 characters thus always makes 32
        // bytes.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) bytes.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    }
    return bytes;
}

// When the settings record is missing this is empty, and `Transform` then throws for the vector's
// size.
std::string VectorBytes() {
    return AsciiBytes(SaveFileSettings::Current().InitialisationVector);
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    if (input.empty()) throw std::runtime_error("There is no data");
    // OpenSSL takes and returns lengths as int, so the input and one block of padding must fit in
    // one.
    if (!std::in_range<int>(input.size() + kBlockBytes)) throw std::runtime_error("There is too much data");
    // The key and the vector go to OpenSSL as bare pointers without a length; a shorter one would
    // be read past its end.
    if (key.size() != kKeyBytes) throw std::runtime_error("The key must have 32 bytes");
    if (iv.size() != kBlockBytes) throw std::runtime_error("The initialisation vector must have 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 16 bytes of text become 32.
    std::string output(input.size() + kBlockBytes, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. When decrypting, the last step checks the
    // padding, which is where a wrong key usually shows.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Raw(key), Raw(iv),
                          direction == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), out, &body, Raw(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!done) throw std::runtime_error("The data is damaged or of another key");
    // Cuts the spare room off: 20 bytes of text get a buffer of 36, of which 16 and 16 are filled,
    // leaving 32.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> Rijndael::Encrypt(std::string_view text, std::string_view key) {
    try {
        return EncryptStringToBytes(text, AsciiBytes(key), VectorBytes());
    } catch (const std::runtime_error& failure) {
        Log::Info(std::string("Error: ") + failure.what());
        return std::nullopt;
    }
}

std::string Rijndael::Decrypt(std::string_view soup, std::string_view key) {
    try {
        return DecryptStringFromBytes(soup, AsciiBytes(key), VectorBytes());
    } catch (const std::runtime_error& failure) {
        Log::Info(std::string("Error: ") + failure.what());
        throw;
    }
}

std::string Rijndael::EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                           std::string_view IV) {
    return Transform(Direction::Encrypt, plainText, Key, IV);
}

std::string Rijndael::DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                             std::string_view IV) {
    return Transform(Direction::Decrypt, cipherText, Key, IV);
}

}  // namespace game
