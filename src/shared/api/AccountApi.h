#pragma once

#include "shared/api/CombinedInfo.h"

// The game backend: logins, links and the account itself.
namespace Halvex::Api {

struct Login {
    std::string Ticket;
    std::string MasterPlayerId;
    std::string TitlePlayerId;
    bool NewlyCreated = false;
    CombinedInfo Info;
    HALVEX_WIRE_FIELDS(Ticket, MasterPlayerId, TitlePlayerId, NewlyCreated, Info)
};

struct LoginWithDevice {
    HALVEX_OPEN_OPERATION(LoginWithDevice, Login)
    std::string DeviceId;
    bool CreateAccount = false;
    CombinedInfoParams Info;
    HALVEX_WIRE_FIELDS(DeviceId, CreateAccount, Info)
};

struct LoginWithFacebook {
    HALVEX_OPEN_OPERATION(LoginWithFacebook, Login)
    std::string AccessToken;
    bool CreateAccount = false;
    HALVEX_WIRE_FIELDS(AccessToken, CreateAccount)
};

struct LoginWithGoogle {
    HALVEX_OPEN_OPERATION(LoginWithGoogle, Login)
    std::string ServerAuthCode;
    bool CreateAccount = false;
    std::string TitleId{BackendTitleId};
    HALVEX_WIRE_FIELDS(ServerAuthCode, CreateAccount, TitleId)
};

/// Unforced, a device of another account is refused with `LinkedAccountAlreadyClaimed`.
struct LinkDevice {
    HALVEX_OPERATION(LinkDevice, Done)
    std::string DeviceId;
    bool Force = false;
    HALVEX_WIRE_FIELDS(DeviceId, Force)
};

/// Unforced, an identity of another account is refused with `LinkedAccountAlreadyClaimed`.
struct LinkFacebook {
    HALVEX_OPERATION(LinkFacebook, Done)
    std::string AccessToken;
    bool Force = false;
    HALVEX_WIRE_FIELDS(AccessToken, Force)
};

/// Unforced, an identity of another account is refused with `AccountAlreadyLinked`.
struct LinkGoogle {
    HALVEX_OPERATION(LinkGoogle, Done)
    std::string ServerAuthCode;
    bool Force = false;
    HALVEX_WIRE_FIELDS(ServerAuthCode, Force)
};

struct UnlinkDevice {
    HALVEX_OPERATION(UnlinkDevice, Done)
    /// Empty for the device that the caller logged in with.
    std::string DeviceId;
    HALVEX_WIRE_FIELDS(DeviceId)
};

struct UnlinkFacebook {
    HALVEX_OPERATION(UnlinkFacebook, Done)
    HALVEX_WIRE_FIELDS()
};

struct UnlinkGoogle {
    HALVEX_OPERATION(UnlinkGoogle, Done)
    HALVEX_WIRE_FIELDS()
};

struct GetCombinedInfo {
    HALVEX_OPERATION(GetCombinedInfo, CombinedInfo)
    /// The caller's own, or empty.
    std::string MasterPlayerId;
    CombinedInfoParams Info;
    HALVEX_WIRE_FIELDS(MasterPlayerId, Info)
};

/// By whichever of the two is given; with neither, the caller's own.
struct GetAccountInfo {
    HALVEX_OPERATION(GetAccountInfo, AccountInfo)
    std::string MasterPlayerId;
    std::string TitleDisplayName;
    HALVEX_WIRE_FIELDS(MasterPlayerId, TitleDisplayName)
};

struct TitleDisplayName {
    std::string DisplayName;
    HALVEX_WIRE_FIELDS(DisplayName)
};

/// The name that other players see is another, which the cloud function "UpdateDisplayName" sets.
struct SetTitleDisplayName {
    HALVEX_OPERATION(SetTitleDisplayName, TitleDisplayName)
    std::string DisplayName;
    HALVEX_WIRE_FIELDS(DisplayName)
};

}  // namespace Halvex::Api
