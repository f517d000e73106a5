/*
 * Turns a refusal into an HTTP answer with its status and a JSON body of code and message.
 */
#include "server/http/HttpMessages.h"

#include "server/core/Refusals.h"
#include "shared/api/Operation.h"

namespace Halvex::Server {

HttpResponse HttpResponse::Of(const Refused& refusal) {
    return {.Status = refusal.HttpStatus(), .Body = ToJson(Api::Refusal{refusal.Code, refusal.what()}).Compact()};
}

}  // namespace Halvex::Server
