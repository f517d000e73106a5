/*
 * Declares a Facebook client that works from a backend connection and a test identity. Its login
 * state is just the token it holds, which a login fills and `LogOut` clears.
 */
#pragma once

#include "hosted/backend/BackendClient.h"
#include "hosted/signin/FacebookClient.h"
#include "hosted/signin/TestIdentity.h"

namespace Halvex {

/// Logs in as a test identity of halvex-server, which grants every permission. Nothing reaches Facebook.
class TestFacebookClient final : public FacebookClient, public Owner {
public:
    TestFacebookClient(BackendClient& server, const TestIdentity& identity) : _server(server), _identity(identity) {}

    void Initialize(Action<> onInitialized) override;
    bool IsInitialized() const override { return _initialized; }
    void NoteAppActivated() override {}

    void LogIn(const std::vector<std::string>& readPermissions, Action<const FacebookLogin&> onAnswer) override;
    void LogOut() override { _accessToken.clear(); }
    const std::string& AccessToken() const override { return _accessToken; }

    void QueryGraph(std::string_view path, Action<const FacebookGraphAnswer&> onAnswer) override;

private:
    BackendClient& _server;
    // Held by reference like the server, so both must outlive this client. The identity is read at
    // each login, so a change to it takes effect with the next one.
    const TestIdentity& _identity;
    std::string _accessToken;
    bool _initialized = false;
};

}  // namespace Halvex
