/*
 * Wraps OpenSSL for AES text encryption, Base64, SHA-256, random bytes and salted password hashes.
 * Encrypt and Decrypt share RunAes and carry its bytes as Base64. HashPassword and VerifyPassword
 * share HashWithSalt, so a password is checked by hashing it again with the stored salt and
 * comparing whole lines.
 */
#include "engine/data/Cipher.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace cipher {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kSaltSize = 16;
// The count is not kept in the stored line, so changing it makes every hash stored before fail to
// verify.
constexpr int kPasswordRounds = 100'000;

// The values are those that EVP_CipherInit_ex takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::optional<std::string> RunAes(std::string_view input, std::string_view keyText, Direction direction) {
    std::array<unsigned char, kBlockSize> key;
    // A short key text leaves "s" in the remaining places, and a long one is cut to 16 bytes.
    key.fill('s');
    std::copy_n(keyText.begin(), std::min(keyText.size(), key.size()), key.begin());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 16 bytes of input give 32 of output.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool ok = aes &&
                    EVP_CipherInit_ex(aes.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), direction) &&
                    EVP_CipherUpdate(aes.get(), Out(output), &body, In(input), Size(input)) &&
                    EVP_CipherFinal_ex(aes.get(), Out(output) + body, &tail);
    if (!ok) return std::nullopt;
    // Only now is the true length known; decrypting those 32 bytes shrinks the string to 16.
    output.resize(body + tail);
    return output;
}

// The salt goes in as the text it is stored as, not as the bytes its digits stand for. With a salt
// of 32 digits the line has 32 + 1 + 64 = 97 characters.
std::string HashWithSalt(std::string_view password, std::string_view salt) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), kPasswordRounds, EVP_sha256(),
                           Size(hash), Out(hash))) {
        throw std::runtime_error("Password hashing failed");
    }
    return fmt::format("{}${}", salt, Hex(hash));
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view keyText) {
    return Base64Encode(RunAes(plain, keyText, kEncrypt).value());
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view keyText) {
    const auto bytes = Base64Decode(base64);
    return bytes ? RunAes(*bytes, keyText, kDecrypt) : std::nullopt;
}

std::string Base64Encode(std::string_view bytes) {
    // The encoder's closing zero lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text that is all blanks both searches find nothing, and the text becomes empty, which
    // decodes to no bytes.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);

    const std::size_t digits = std::min(text.find('='), text.size());
    const std::string_view padding = text.substr(digits);
    // The part from the first "=" on must be empty, "=" or "=="; anything after the padding, or a
    // third "=", is refused.
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) != Size(bytes)) return std::nullopt;
    // The decoder counts padding as zero bytes: "TQ==" gives 3, of which the last 2 are dropped.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Size(bytes)) != 1) throw std::runtime_error("The system has no secure random source");
    return bytes;
}

std::string HashPassword(std::string_view password) {
    return HashWithSalt(password, Hex(RandomBytes(kSaltSize)));
}

bool VerifyPassword(std::string_view password, std::string_view storedHash) {
    // Without a "$" the whole text serves as the salt, and the longer result then fails the size
    // check.
    const std::string hash = HashWithSalt(password, storedHash.substr(0, storedHash.find('$')));
    // CRYPTO_memcmp needs equal lengths, and its time does not tell where the two differ.
    return hash.size() == storedHash.size() && CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) == 0;
}

}  // namespace cipher
