/*
 * Issues tokens for test people and later tells whose a token is. Only a token's hash is stored,
 * so Verify hashes what it is given and looks for that.
 */
#include "server/standins/TestIdentities.h"

#include "server/core/Secrets.h"

namespace Halvex::Server::TestIdentities {
namespace {

constexpr int MaxNameLength = 64;
constexpr std::chrono::days TokenLife{60};

}  // namespace

Api::IdentityToken IssueToken(Call& call, const Api::LoginAsTestIdentity& person) {
    RequireLength("name", person.Name, 1, MaxNameLength);
    // The user id comes from a hash of the request, so the same details give the same person at
    // every login, while the token is new each time.
    const Api::IdentityToken issued{HashOf(ToJson(person).Compact()).substr(0, IdDigits), NewSecret()};
    // A token that expires exactly now is deleted here, and Verify refuses it too.
    call.Db.Run("DELETE FROM identity_tokens WHERE expires <= ?", {call.Now});
    call.Db.Run("INSERT INTO identity_tokens VALUES (?, ?, ?, ?, ?)",
                {HashOf(issued.Token), EnumName(person.Provider), issued.UserId, person.Name, call.Now + TokenLife});
    return issued;
}

LinkedIdentity Verify(Call& call, IdentityProvider provider, std::string_view token) {
    const auto row =
        call.Db.First("SELECT user_id, name FROM identity_tokens WHERE hash = ? AND provider = ? AND expires > ?",
                      {HashOf(token), EnumName(provider), call.Now});
    Require(row.has_value(), BackendErrorCode::InvalidToken, "The token is unknown or expired.");
    return {row->Text(0), row->Text(1)};
}

}  // namespace Halvex::Server::TestIdentities
