/*
 * Stands in for Facebook by asking the server: a login trades the test identity's name and secret
 * for a token, which then goes with each graph query. Failures reach the same callback as
 * successes, as an error text or an empty answer.
 */
#include "hosted/signin/TestFacebookClient.h"

#include "base/Base64.h"
#include "shared/api/TestIdentityApi.h"

namespace Halvex {

void TestFacebookClient::Initialize(Action<> onInitialized) {
    _initialized = true;
    onInitialized();
}

void TestFacebookClient::LogIn(const std::vector<std::string>& /*readPermissions*/,
                               Action<const FacebookLogin&> onAnswer) {
    // The old token goes first, so that a cancelled or refused login leaves the player logged out.
    LogOut();
    if (_identity.Cancels) return onAnswer({.Cancelled = true});

    const auto onSuccess = [this, onAnswer](const Api::IdentityToken& answer) {
        _accessToken = answer.Token;
        onAnswer({});
    };
    const auto onFailure = [onAnswer](const BackendError& error) {
        onAnswer({.Error = EnumName(error.Code), .RawAnswer = error.Report()});
    };
    _server.Send(Api::LoginAsTestIdentity{IdentityProvider::Facebook, _identity.Name, _identity.Secret},
                 {this, onSuccess}, {this, onFailure});
}

void TestFacebookClient::QueryGraph(std::string_view path, Action<const FacebookGraphAnswer&> onAnswer) {
    const auto onSuccess = [onAnswer](const Api::GraphAnswer& answer) {
        // A picture that is not valid Base64 becomes an empty one, and the value is still passed
        // on.
        onAnswer({answer.Result, DecodeBase64(answer.Picture).value_or("")});
    };
    _server.Send(Api::QueryGraph{_accessToken, std::string(path)}, {this, onSuccess},
                 {this, [onAnswer] { onAnswer({}); }});
}

}  // namespace Halvex
