/*
 * Flattens the local player's unconfirmed and confirmed friends into one vector of rows, which the
 * list view reads back through the ListSource methods. Refresh rebuilds that vector and reloads
 * the list, so a row number is a position in the latest vector. Init has to come before a useful
 * Refresh, since each friend row takes a copy of the chat callback.
 */
#include "social/friends/FriendScroller.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/notifications/NotificationBadge.h"
#include "social/profiles/ProfileButtonWidget.h"

namespace Halvex {

void FriendCellView::SetData(const FriendCellViewData& row) {
    _profileWidget->Init(row.PlayerFriend, row.OnOpenChatCallback);
}

void FriendHeaderCellView::SetData(const FriendHeaderCellViewData& row) {
    _text->SetTerm(row.Text);
    _badge->UpdateSeenType(row.SeenType);
}

void FriendScroller::Init(Action<const SharedProfile&> onOpenChatCallback) {
    _onOpenChatCallback = std::move(onOpenChatCallback);
    _list->SetSource(*this);
    Refresh();
}

void FriendScroller::Refresh() {
    const ClientPlayerFriends& friends = LocalFriends();
    _data.clear();

    // Two requests and three friends give seven rows: header, two requests, header, three friends.
    // A group without members gets no header, so the vector is empty only when both groups are.
    if (friends.HasUnconfirmedFriends()) AddHeader("friend-invite", SeenService::SeenType::FriendInvite);
    for (const SharedProfile& profile : friends.UnconfirmedFriends()) AddFriend(profile);
    if (friends.HasFriends()) AddHeader("friends", SeenService::SeenType::FriendsChat);
    for (const auto& [id, profile] : friends.Friends()) AddFriend(profile);

    _emptyNote->SetActive(_data.empty());
    _list->Reload();
}

void FriendScroller::AddHeader(std::string term, SeenService::SeenType seenType) {
    // Sets 60 in place of the base's 125, which friend rows keep.
    _data.emplace_back(FriendHeaderCellViewData{{.CellHeight = 60}, std::move(term), seenType});
}

void FriendScroller::AddFriend(const SharedProfile& profile) {
    _data.emplace_back(FriendCellViewData{{}, profile, _onOpenChatCallback});
}

float FriendScroller::CellSize(int row) const {
    return std::visit([](const FriendListData& data) { return data.CellHeight; }, _data[row]);
}

SceneObject& FriendScroller::CellForRow(ListView& list, int row) {
    const auto* header = std::get_if<FriendHeaderCellViewData>(&_data[row]);
    // The row's type picks the template, so the cell taken carries the view that is asked for
    // below.
    SceneObject& cell = list.TakeCell(header ? _headerCellViewPrefab : _friendCellViewPrefab);
    if (header) {
        cell.Get<FriendHeaderCellView>()->SetData(*header);
    } else {
        cell.Get<FriendCellView>()->SetData(std::get<FriendCellViewData>(_data[row]));
    }
    return cell;
}

}  // namespace Halvex
