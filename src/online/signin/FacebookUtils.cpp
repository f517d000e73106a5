/*
 * Logs in to Facebook and links the account using the access token that the client then holds.
 */
#include "online/signin/FacebookUtils.h"

#include "hosted/signin/FacebookClient.h"
#include "online/backend/BackendRequest.h"
#include "shared/api/AccountApi.h"

namespace Halvex {

void FacebookUtils::ConnectToFacebook(Action<> onSuccess, Action<> onFailure) {
    const auto onLogin = [this, onSuccess, onFailure](const FacebookLogin& login) {
        // A cancelled login counts as a failure here, unlike in FacebookManager, so the caller
        // hears of it too.
        if (login.Cancelled || !login.Error.empty()) return onFailure();
        SendToBackend(Api::LinkFacebook{Hosted().Facebook().AccessToken()}, {this, onSuccess},
                      LogReport({this, onFailure}));
    };
    Hosted().Facebook().LogIn({}, {this, onLogin});
}

}  // namespace Halvex
