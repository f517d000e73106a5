/*
 * Derives a slow, salted digest of a secret with OpenSSL, and compares digests without revealing
 * through timing where they differ. The salt is decoded from hexadecimal to raw bytes before it is
 * used.
 */
#include "base/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Halvex {
namespace {

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

std::string BytesOfHex(std::string_view digits) {
    // Also keeps the second digit of each pair within the text. An empty salt passes and gives no
    // bytes.
    if (digits.size() % 2 != 0) throw std::invalid_argument("expected whole bytes of hexadecimal");
    std::string bytes;
    for (size_t at = 0; at < digits.size(); at += 2) {
        const int high = HexDigit(digits[at]);
        const int low = HexDigit(digits[at + 1]);
        if (high < 0 || low < 0) throw std::invalid_argument("expected hexadecimal digits");
        // "0a" gives 0 * 16 + 10, the byte 10.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::string SlowDigest(std::string_view secret, std::string_view salt, int iterations) {
    if (iterations < 1) throw std::invalid_argument("expected 1 round or more");
    const std::string saltBytes = BytesOfHex(salt);
    std::array<unsigned char, 32> digest;
    const bool done =
        PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(saltBytes.data()), static_cast<int>(saltBytes.size()),
                          iterations, EVP_sha256(), digest.size(), digest.data()) == 1;
    if (!done) throw std::runtime_error("the digest failed");
    // Two digits for each byte, leading zero included, so the text is always 64 long.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

// Compares the text as it stands, so the same bytes in lower-case hexadecimal count as different.
bool SameDigest(std::string_view digest, std::string_view other) {
    // The length of a digest is no secret; its bytes are.
    return digest.size() == other.size() && CRYPTO_memcmp(digest.data(), other.data(), digest.size()) == 0;
}

}  // namespace Halvex
