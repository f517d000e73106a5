#pragma once

#include "social/referrals/ReferralManager.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class Button;
class Text;
class TextField;

struct AddFriendByIDPopupFields {
    Ref<TextField> _playerIDInput;
    Ref<Button> _submitButton;
};

/// Sends a friend request to the player whose id is typed.
class AddFriendByIDPopup : public Wired<AddFriendByIDPopupFields, Popup> {
public:
    /// There is no clan invite by id: while this is set, submitting does nothing.
    void ClanInvite(bool clanInvite) { _clanInvite = clanInvite; }
    void OnCharacterInput();
    void OnSubmitPressed();

private:
    void OnShowPopup() override;
    void OnRequestSent();

    bool _clanInvite = false;
};

struct InviteFriendsPopupFields {
    Ref<Text> _ourTitleText;
    Ref<SceneObject> _addFriendByIDButton;
};

/// Offers the ways to invite someone as a friend, or to the clan.
class InviteFriendsPopup : public Wired<InviteFriendsPopupFields, Popup> {
public:
    enum class inviteType { whatsapp, facebook, email };

    void Invite(bool isClanInvite);
    void OnAddFriendByIDPressed();

    void OnInviteByWhatsAppPressed() { SendBy(ReferralManager::InviteType::whatsapp); }
    void OnInviteFacebookPressed() { SendBy(ReferralManager::InviteType::facebook); }
    void OnInviteFacebookMessengerPressed() { SendBy(ReferralManager::InviteType::messenger); }
    void OnInviteSMSPressed() { SendBy(ReferralManager::InviteType::sms); }
    void OnInviteVKPressed() { SendBy(ReferralManager::InviteType::vk); }
    void OnInviteTwitterPressed() { SendBy(ReferralManager::InviteType::twitter); }
    void OnInviteInstagramPressed() { SendBy(ReferralManager::InviteType::instagram); }
    void OnInviteEmailPressed() { SendBy(ReferralManager::InviteType::email); }

private:
    void SendBy(ReferralManager::InviteType channel) const;

    bool _isClanInvite = false;
};

}  // namespace Halvex
