#pragma once

#include <optional>

#include "base/Color.h"
#include "social/mail/MailContents.h"

namespace Halvex {

struct MailMessageBoxFields : MailContents {
    Ref<SceneObject> _newMailBadge;
    Ref<Image> _background;
    Color _readColor;
    Color _unreadColor;
};

/// One row of the mail list.
class MailMessageBox : public Wired<MailMessageBoxFields> {
public:
    void Init(const HTDMailMessage& message);
    /// Shows whether the mail has been read and its gifts claimed.
    void Refresh();
    void OnOpenPressed();

private:
    std::optional<HTDMailMessage> _htdMailMessage;
};

}  // namespace Halvex
