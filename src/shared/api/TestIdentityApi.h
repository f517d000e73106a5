#pragma once

#include <string>

#include "shared/api/Operation.h"

namespace Halvex::inline ClientServerShared {

enum class IdentityProvider { Facebook, Google };
HALVEX_ENUM_NAMES(IdentityProvider, Facebook, Google)

/// The three Graph requests that the game makes.
namespace GraphPaths {
inline constexpr std::string_view FirstName = "/me?fields=first_name";
inline constexpr std::string_view Picture = "/me/picture?type=square&height=128&width=128";
inline constexpr std::string_view PictureAddress = "/me/picture?redirect=false&height=128&width=128";
}  // namespace GraphPaths

}  // namespace Halvex::inline ClientServerShared

// The test identities that stand in for Facebook and Google.
namespace Halvex::Api {

struct IdentityToken {
    std::string UserId;
    /// Facebook's access token or Google's server auth code. It can be used until it expires.
    std::string Token;
    HALVEX_WIRE_FIELDS(UserId, Token)
};

/// Nobody registers: the same name and secret are the same person, on any device.
struct LoginAsTestIdentity {
    HALVEX_OPEN_OPERATION(LoginAsTestIdentity, IdentityToken)
    IdentityProvider Provider = IdentityProvider::Facebook;
    /// Also the person's first name.
    std::string Name;
    std::string Secret;
    HALVEX_WIRE_FIELDS(Provider, Name, Secret)
};

struct GraphAnswer {
    /// `{"first_name": ...}` or `{"data": {"url": ...}}`; null for the picture.
    Json Result;
    /// Base64 of a PNG.
    std::string Picture;
    HALVEX_WIRE_FIELDS(Result, Picture)
};

struct QueryGraph {
    HALVEX_OPERATION(QueryGraph, GraphAnswer)
    std::string AccessToken;
    /// One of `GraphPaths`.
    std::string Path;
    HALVEX_WIRE_FIELDS(AccessToken, Path)
};

}  // namespace Halvex::Api
