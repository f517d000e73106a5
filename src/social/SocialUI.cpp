/*
 * Wraps the UI service's spinner and popups for the social screens, and turns errors into
 * localization terms. Success and failure each funnel into one function that hides the spinner
 * before it opens its popup, so a caller that ends with either need not call EndWaiting too.
 */
#include "social/SocialUI.h"

#include "engine/localization/Localization.h"

namespace Halvex::SocialUI {

void BeginWaiting() {
    Service<UIService>::Get()->ShowSpinner();
}

void EndWaiting() {
    Service<UIService>::Get()->HideSpinner();
}

void Confirm(const std::string& title, const std::string& body) {
    EndWaiting();
    Service<UIService>::Get()->ShowConfirmationPopup(title, body);
}

void Succeed(const std::string& body) {
    Confirm(Translate("success"), body);
}

void Fail(const std::string& title, const std::string& body) {
    EndWaiting();
    Service<UIService>::Get()->ShowErrorPopup(title, body);
}

void Fail(const std::string& body) {
    Fail(Translate("error"), body);
}

Action<const HalvexError&> FailWith(std::string bodyTerm) {
    // The term is stored and translated only when the action runs, so the popup uses the language
    // in force at that time.
    return {&*Service<UIService>::Get(),
            [term = std::move(bodyTerm)](const HalvexError& error) { Fail(Translate(term) + error.ToString()); }};
}

std::string_view ErrorTerm(const HalvexError& error, std::string_view otherwise) {
    using enum HalvexErrorCode;
    constexpr std::pair<HalvexErrorCode, std::string_view> Terms[] = {
        {Unknown, "unknown-error"},
        {FriendLimitReached, "friend-limit-reached"},
        {FriendLimitReachedOnAdd, "friend-limit-reached-on-add"},
        {FriendLimitReachedAfterReferral, "friend-limit-reached-after-referral"},
        {PlayerOnBlockedList, "player-on-blocked-list"},
        {AlreadyFriends, "already-friends"},
        {CannotAddYourselfAsFriend, "cannot-add-yourself-as-friend"},
        {AlreadySentFriendRequest, "already-sent-friend-request"},
    };
    for (const auto& [code, term] : Terms) {
        // The game's own code is looked at first; the backend's code counts only if no entry
        // matches.
        if (error.HalvexErrorCode == code) return term;
    }
    const bool isMissing = error.BackendErrorCode == BackendErrorCode::NotFound ||
                           error.BackendErrorCode == BackendErrorCode::AccountNotFound;
    // The other results are literals, but `otherwise` is handed back as the same view, so its text
    // must outlive the use of the result.
    return isMissing ? "could-not-find-player" : otherwise;
}

}  // namespace Halvex::SocialUI
