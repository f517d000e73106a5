#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "base/Json.h"

namespace Halvex {

/// Succeeded when it has no error and was not cancelled.
struct FacebookLogin {
    bool Cancelled = false;
    std::string Error;
    /// Never holds the access token.
    std::string RawAnswer;
};

/// A request that failed has neither a value nor a picture.
struct FacebookGraphAnswer {
    Json Value;
    /// The bytes of an image file.
    std::string Picture;
};

/// Sign-in with Facebook, and what it tells about the player.
class FacebookClient {
public:
    virtual ~FacebookClient() = default;

    virtual void Initialize(Action<> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NoteAppActivated() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Action<const FacebookLogin&> onAnswer) = 0;
    virtual void LogOut() = 0;
    /// Empty while logged out.
    virtual const std::string& AccessToken() const = 0;

    /// `path` is one of `GraphPaths`.
    virtual void QueryGraph(std::string_view path, Action<const FacebookGraphAnswer&> onAnswer) = 0;
};

}  // namespace Halvex
