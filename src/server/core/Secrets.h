#pragma once

#include <string>
#include <string_view>

namespace Halvex::Server {

inline constexpr size_t IdDigits = 16;

/// For players, clans, rooms and the like.
std::string NewId();
/// For tickets and tokens.
std::string NewSecret();
/// What is stored in a secret's place: its SHA-256, in hexadecimal.
std::string HashOf(std::string_view secret);

}  // namespace Halvex::Server
