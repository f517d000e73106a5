/*
 * Signs in by trading the test identity's name and secret for a token, kept as the auth code.
 */
#include "hosted/signin/TestGoogleClient.h"

#include "shared/api/TestIdentityApi.h"

namespace Halvex {

void TestGoogleClient::SignIn(GooglePrompt prompt, Action<GoogleSignInStatus> onAnswer) {
    using enum GoogleSignInStatus;
    // Only a prompt can be closed, so with `Never` even an identity that cancels goes on to the
    // server.
    if (_identity.Cancels && prompt != GooglePrompt::Never) return onAnswer(Cancelled);

    const auto onSuccess = [this, onAnswer](const Api::IdentityToken& answer) {
        _authCode = answer.Token;
        onAnswer(Success);
    };
    const auto onFailure = [onAnswer](const BackendError& error) {
        onAnswer(error.Code == BackendErrorCode::ConnectionError ? NetworkError : Refused);
    };
    _server.Send(Api::LoginAsTestIdentity{IdentityProvider::Google, _identity.Name, _identity.Secret},
                 {this, onSuccess}, {this, onFailure});
}

}  // namespace Halvex
