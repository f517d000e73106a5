#pragma once

#include "base/Action.h"

namespace Halvex {

inline namespace ClientServerShared {
struct HTDMailMessage;
}
inline namespace ErrorCodes {
struct HalvexError;
}

/// Has the backend grant the gifts of a mail, which it does once.
class MailGifts : public Owner {
public:
    void ClaimGiftsRemote(const HTDMailMessage& message, Action<> onSuccess,
                          Action<const HalvexError&> onFailure) const;
};

}  // namespace Halvex
