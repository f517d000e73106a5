/*
 * Declares the row data, the cell views and the scroller that brings them together. Both row types
 * derive from a base that carries the height, and a variant holds either, so a single vector
 * describes the whole list. The scroller is itself the source that its list view queries, and a
 * cell view is filled from its row when the list asks for that row.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/ListView.h"
#include "social/friends/FriendListData.h"
#include "social/messaging/SeenService.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

class NotificationBadge;
class ProfileButtonWidget;
class Text;

struct FriendCellViewData : FriendListData {
    SharedProfile PlayerFriend;
    Action<const SharedProfile&> OnOpenChatCallback;
};

struct FriendHeaderCellViewData : FriendListData {
    /// A term, so that the header follows a change of language.
    std::string Text;
    SeenService::SeenType SeenType = SeenService::SeenType::None;
};

struct FriendCellViewFields {
    Ref<ProfileButtonWidget> _profileWidget;
};

class FriendCellView : public Wired<FriendCellViewFields> {
public:
    void SetData(const FriendCellViewData& row);
};

struct FriendHeaderCellViewFields {
    Ref<Text> _text;
    Ref<NotificationBadge> _badge;
};

class FriendHeaderCellView : public Wired<FriendHeaderCellViewFields> {
public:
    void SetData(const FriendHeaderCellViewData& row);
};

struct FriendScrollerFields {
    Ref<ListView> _list;
    ObjectTemplate _friendCellViewPrefab;
    ObjectTemplate _headerCellViewPrefab;
    Ref<SceneObject> _emptyNote;
};

/// Lists the requests that wait for the player's answer, and then their friends, each under a header.
class FriendScroller : public Wired<FriendScrollerFields>, public ListSource {
public:
    void Init(Action<const SharedProfile&> onOpenChatCallback);
    // Becomes true once Init has stored a callback that is not empty; FriendsListViewModel tests
    // it before an early refresh.
    bool IsInitiated() const { return static_cast<bool>(_onOpenChatCallback); }
    void Refresh();

    int NumberOfCells() const override { return static_cast<int>(_data.size()); }
    // The row indexes _data unchecked, so it must lie from 0 to NumberOfCells() - 1.
    float CellSize(int row) const override;
    SceneObject& CellForRow(ListView& list, int row) override;

private:
    void AddHeader(std::string term, SeenService::SeenType seenType);
    void AddFriend(const SharedProfile& profile);

    // In display order, headers included.
    std::vector<std::variant<FriendHeaderCellViewData, FriendCellViewData>> _data;
    Action<const SharedProfile&> _onOpenChatCallback;
};

}  // namespace Halvex
