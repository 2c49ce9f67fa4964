// The ciphers, digests and encodings of the game. Raw bytes travel in std::string.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cipher {

// Base64 of the AES-128-CBC (PKCS7) ciphertext. The first 16 bytes of the key text, padded with "s", are both key
// and initialisation vector, so equal texts give equal results: this hides files from idle eyes, no more.
std::string Encrypt(std::string_view plain, std::string_view keyText);
// None when the text is not Base64, or its length or padding does not check under this key.
std::optional<std::string> Decrypt(std::string_view base64, std::string_view keyText);

// Standard alphabet, "=" padding, one line.
std::string Base64Encode(std::string_view bytes);
// White space around the text is ignored; none for anything else that is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

// Two lower-case digits a byte.
std::string Hex(std::string_view bytes);
// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
// From the system's secure source, never the game's seeded stream: for salts, nonces and tokens.
std::string RandomBytes(std::size_t count);

// A freshly salted PBKDF2 hash, as one line of text that holds all that VerifyPassword needs.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view storedHash);

}  // namespace cipher
