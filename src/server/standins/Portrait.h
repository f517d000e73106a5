#pragma once

#include <string>
#include <string_view>

namespace Halvex::Server {

/// A test identity's profile picture: a head and shoulders, 128 pixels square, on a colour that the seed picks.
std::string PortraitPng(std::string_view seed);

}  // namespace Halvex::Server
