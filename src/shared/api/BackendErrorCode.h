#pragma once

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// Why a hosted service refused a request. Sent by number, shown by name.
enum class BackendErrorCode {
    Unknown = 1,
    /// Made by a client: the request got no answer that it could read.
    ConnectionError = 2,

    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    UsersAlreadyFriends = 1183,

    /// The ticket is missing, unknown or expired.
    NotLoggedIn = 2000,
    NotAllowed = 2001,
    NotFound = 2002,
    RequestTooLarge = 2003,
    ServerFault = 2004,
    InvalidToken = 2005,
    NothingLinked = 2006,
    AlreadyClaimed = 2007,
    ClanFull = 2008,
    AlreadyInClan = 2009,
    NotInClan = 2010,
    IdentityConflict = 2011,
    NoOpenRoom = 2012,
};
HALVEX_ENUM_NAMES(BackendErrorCode, Unknown, ConnectionError, InvalidParams, AccountNotFound, AccountAlreadyLinked,
                  LinkedAccountAlreadyClaimed, UsersAlreadyFriends, NotLoggedIn, NotAllowed, NotFound, RequestTooLarge,
                  ServerFault, InvalidToken, NothingLinked, AlreadyClaimed, ClanFull, AlreadyInClan, NotInClan,
                  IdentityConflict, NoOpenRoom)

}  // namespace Halvex::inline ClientServerShared

template <>
struct Halvex::JsonCodec<Halvex::BackendErrorCode> {
    static Json Write(BackendErrorCode code);
    static void Read(const Json& json, BackendErrorCode& code);
};
