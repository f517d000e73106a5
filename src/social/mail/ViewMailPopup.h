#pragma once

#include <memory>
#include <optional>

#include "social/mail/MailContents.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class AnchoredRect;
class Button;
class Texture;

struct ViewMailPopupFields : MailContents {
    /// The mask that the picture stands in.
    Ref<AnchoredRect> _bannerArea;
    Ref<Image> _bannerImage;
    Ref<Button> _claimButton;
    float _pitch = 1;
};

/// Shows one mail, which marks it as read, and claims its gifts.
class ViewMailPopup : public Wired<ViewMailPopupFields, Popup> {
public:
    void Show(const HTDMailMessage& message, Action<> onClose);
    void OnClaimGiftPressed();
    void OnClosePressed();

private:
    void FetchBanner();
    void ShowBanner(std::shared_ptr<Texture> picture);
    void OnGiftsClaimed();
    Routine ClaimRoutine(std::vector<Ref<RewardBox>> boxes);

    HTDMailMessage _message;
    Action<> _onClose;
    /// Owns the download for the mail that is shown.
    std::optional<Owner> _bannerRequest;
};

}  // namespace Halvex
