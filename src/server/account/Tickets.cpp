/*
 * Keeps tickets in the database by hash alone: Issue stores one for the caller and device that the
 * call already holds, and Admit turns a hash back into both.
 */
#include "server/account/Tickets.h"

#include "server/core/Secrets.h"

namespace Halvex::Server::Tickets {

std::string Issue(Call& call) {
    std::string ticket = NewSecret();
    // Admit asks for an expiry later than now, so the rows swept here are ones it would already
    // refuse.
    call.Db.Run("DELETE FROM tickets WHERE expires <= ?", {call.Now});
    call.Db.Run("INSERT INTO tickets VALUES (?, ?, ?, ?)",
                {HashOf(ticket), call.Caller.MasterId, call.CallerDevice, call.Now + call.Site.TicketLife});
    return ticket;
}

void Admit(Call& call, std::string_view ticketHash) {
    const auto row = call.Db.First(
        "SELECT id, title_id, device FROM tickets JOIN players ON id = player WHERE hash = ? AND expires > ?",
        {ticketHash, call.Now});
    Require(row.has_value(), BackendErrorCode::NotLoggedIn, "The ticket is missing, unknown or expired.");
    call.Caller = {row->Text(0), row->Text(1)};
    call.CallerDevice = row->Text(2);
}

}  // namespace Halvex::Server::Tickets
