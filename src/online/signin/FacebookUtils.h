#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// The plainest way to link Facebook: no permissions, no profile, no recovery.
class FacebookUtils : public Component {
public:
    void ConnectToFacebook(Action<> onSuccess, Action<> onFailure);
};

}  // namespace Halvex
