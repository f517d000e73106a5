/*
 * Keeps the spelling of each tag in one place, so that code that sets a tag and code that compares
 * it cannot drift apart.
 */
#pragma once

#include <string_view>

/// The tags by which runners and props know what they have touched.
namespace Halvex::Tags {

inline constexpr std::string_view LevelWin = "LevelWin";
inline constexpr std::string_view LevelFail = "LevelFail";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view FriendlyObstacle = "FriendlyObstacle";
inline constexpr std::string_view Enemy = "Enemy";
// Not to be confused with Layers::Puck, which is a number that decides contacts.
inline constexpr std::string_view Puck = "Puck";
inline constexpr std::string_view Pushable = "Pushable";
inline constexpr std::string_view Pusher = "Pusher";
inline constexpr std::string_view PusherBounds = "PusherBounds";
inline constexpr std::string_view Collectable = "Collectable";
inline constexpr std::string_view ColorGate = "ColorGate";
inline constexpr std::string_view LevelSpline = "LevelSpline";

}  // namespace Halvex::Tags
