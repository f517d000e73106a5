/*
 * Sends three separate queries to Facebook and handles each answer by itself, so they may come in
 * any order and one without a value does not hold up the others. The name and the picture's
 * address go on to the backend, and reach the local records once it has accepted them. The decoded
 * picture is only held here.
 */
#include "online/signin/FacebookProfile.h"

#include "base/Text.h"
#include "core/Service.h"
#include "hosted/signin/FacebookClient.h"
#include "online/Hosted.h"
#include "online/PictureDownload.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/TestIdentityApi.h"
#include "ui/avatars/AvatarService.h"

namespace Halvex {
namespace {

// An avatar text of up to this many UTF-16 units does not count as a picture's address, and may be
// replaced.
constexpr int LongestNonAddress = 3;

ProfileRemote& Remote() {
    return Service<ProfileService>::Get()->Remote();
}

bool HasText(const Json& value) {
    return value.IsString() && !value.AsString().empty();
}

}  // namespace

void FacebookProfile::Fetch() {
    FacebookClient& facebook = Hosted().Facebook();
    facebook.QueryGraph(GraphPaths::FirstName, {this, &FacebookProfile::OnFirstName});
    facebook.QueryGraph(GraphPaths::Picture, {this, &FacebookProfile::OnPicture});
    facebook.QueryGraph(GraphPaths::PictureAddress, {this, &FacebookProfile::OnPictureAddress});
}

// Changes the backend's avatar only; the name, picture and address fetched from Facebook stay held
// here.
void FacebookProfile::ClearAvatar() {
    const auto onFailure = [](const HalvexError& error) {
        Log::Error("Error removing facebook avatar: {}", error.ToString());
    };
    Remote().UpdateAvatar("", {}, {this, onFailure});
}

void FacebookProfile::OnFirstName(const FacebookGraphAnswer& answer) {
    const Json& name = answer.Value["first_name"];
    if (!HasText(name)) return;
    _name = name.AsString();
    // The action reads _name when the backend answers, so it saves the name held at that moment.
    Remote().UpdateDisplayNameRemote(_name,
                                     {this, [this] { LocalPlayer().ClientEntityData().SaveDisplayName(_name); }});
}

void FacebookProfile::OnPicture(const FacebookGraphAnswer& answer) {
    // A picture that cannot be decoded leaves the earlier one in place.
    if (auto picture = DecodeOutsidePicture(answer.Picture)) _image = std::move(picture);
}

void FacebookProfile::OnPictureAddress(const FacebookGraphAnswer& answer) {
    const Json& address = answer.Value["data"]["url"];
    if (!HasText(address)) return;
    // Kept before the avatar is checked, so ImageURL() has it even if the player's own avatar
    // stays.
    _imageURL = address.AsString();
    // A missing avatar counts as length 0 and one of 3 units still passes, but from 4 units on the
    // player keeps it.
    if (Utf16Length(LocalPlayer().ClientEntityData().ReadOnlyData().AvatarURL.value_or("")) > LongestNonAddress) return;

    const auto onUpdated = [this] {
        // The profile gets the address before the avatar is drawn again.
        LocalPlayer().HalvexProfile()->UpdateAvatarURL(_imageURL);
        Service<AvatarService>::Get()->ForceRenderOfAvatar(ClientPlayerInfo::TitlePlayerID());
        Log::Info("The Facebook picture is now the player's avatar");
    };
    const auto onFailure = [](const HalvexError& error) {
        Log::Error("Could not use the Facebook picture: {}", error.ToString());
    };
    Remote().UpdateAvatar(_imageURL, {this, onUpdated}, {this, onFailure});
}

}  // namespace Halvex
