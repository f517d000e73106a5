#pragma once

#include "engine/scene/Component.h"
#include "hosted/backend/BackendError.h"

namespace Halvex {

class SettingsToggleButton;
enum class GoogleSignInStatus;

struct SignInWithGoogleFields {
    Ref<SettingsToggleButton> _toggle;
};

/// Works the settings' switch for Google Play Games. It switches its own object off, so it needs one to itself.
class SignInWithGoogle : public Wired<SignInWithGoogleFields> {
public:
    void ReflectLoginState();
    void SignedIn() { ShowState(true); }
    void SignedOut() { ShowState(false); }

    void OnGoogleSignInButtonClicked();
    void OnBackendError(const BackendError& error);

private:
    void OnCreate() override;
    void OnStart() override;

    void LinkWithBackend(GoogleSignInStatus status);
    void ShowState(bool signedIn);
    void ShowError();

    bool _signedIn = false;
};

}  // namespace Halvex
