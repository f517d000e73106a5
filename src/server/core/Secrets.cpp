/*
 * Makes random hexadecimal ids and secrets, and the hash that stands for a secret.
 */
#include "server/core/Secrets.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "base/Random.h"

namespace Halvex::Server {
namespace {

constexpr size_t SecretDigits = 48;

}  // namespace

std::string NewId() {
    return SecureRandomHex(IdDigits);
}

std::string NewSecret() {
    return SecureRandomHex(SecretDigits);
}

std::string HashOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    // Two digits for each byte, with a leading zero where needed, make 64 characters, so hashes
    // can be compared as plain text.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace Halvex::Server
