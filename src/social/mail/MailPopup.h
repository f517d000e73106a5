/*
 * Declares the mail list popup: the scene references sit in a struct of their own that Wired takes
 * as a parameter, while the popup adds an expiry test that needs no instance, and keeps the
 * message boxes.
 */
#pragma once

#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class MailMessageBox;
class ScrollView;

inline namespace ClientServerShared {
struct HTDMailMessage;
}

struct MailPopupFields {
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _emptyMailArea;
    ObjectTemplate _messageBoxTemplate;
};

/// Lists the title data's mail that has not expired.
class MailPopup : public Wired<MailPopupFields, Popup> {
public:
    static bool HasMailExpired(const HTDMailMessage& message);
    void OnClosePressed() { Hide(); }

private:
    void OnShowPopup() override;
    void OnDisable() override;

    std::vector<Ref<MailMessageBox>> _messageBoxes;
};

}  // namespace Halvex
