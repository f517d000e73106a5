// What the game gets from the server: envelopes, refusals and realtime messages.
#include "fuzz/Fuzzer.h"
#include "online/backend/HalvexServerResponse.h"
#include "shared/api/BackendApi.h"
#include "shared/api/RealtimeApi.h"
#include "shared/social/ClanResultDTO.h"
#include "shared/social/SharedMessagingUtils.h"
#include "social/messaging/MessageHandlers.h"

namespace Halvex {
namespace {

// The results are thrown away: the calls are made for the exceptions they might raise. Data that
// is no list of clans is simply passed over by ReadAndStore.
void ReadEnvelope(const Api::FunctionOutcome& outcome) {
    const HalvexServerResponse response(outcome);
    if (response.HalvexError()) response.HalvexError()->PrettyErrorCode();
    ReadAndStore<std::vector<ClanResultDTO>>(response.Data());
}

void ReadMessage(const RealtimeMessage& message) {
    using namespace SharedMessagingUtils;
    TimetokenToDatetime(message.Timetoken).ToString();
    EnumName(ParseMessageType(PayloadText(message.Payload, MessageTypeKey).value_or("")));
    const std::string text = DecodeMessage(PayloadText(message.Payload, MessageKey).value_or(""));
    // Writing the text as JSON and reading it back must give the same bytes.
    Expect(Json::Parse(Json(text).Compact()).AsString() == text, "a decoded message is UTF-8");
}

}  // namespace

void Fuzz(std::string_view text) {
    // A text that this refuses with an exception goes no further. After it, ReadAndStore swallows
    // refusals, so the same text is tried as each of the three records.
    Json::Parse(text);
    ReadAndStore<Api::Refusal>(text);
    if (const auto outcome = ReadAndStore<Api::FunctionOutcome>(text)) ReadEnvelope(*outcome);
    if (const auto delivery = ReadAndStore<Api::Delivery>(text)) std::ranges::for_each(delivery->Messages, ReadMessage);
}

}  // namespace Halvex
