#pragma once

#include <string>
#include <string_view>

namespace Halvex {

/// What is stored in a secret's place, so that the stored form is slow to search: PBKDF2 with HMAC-SHA-256 over the
/// salt, given in hexadecimal, and `iterations` rounds. The 32 bytes come in upper-case hexadecimal. Throws
/// `std::invalid_argument` for a salt that is not whole bytes of hexadecimal, or fewer than 1 round.
std::string SlowDigest(std::string_view secret, std::string_view salt, int iterations);
/// Whether two digests are equal, in a time that does not tell where they differ.
bool SameDigest(std::string_view digest, std::string_view other);

}  // namespace Halvex
