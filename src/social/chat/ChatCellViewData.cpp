/*
 * Turns a realtime message into the data of a chat row: type, decoded text, height and whether it
 * can be shown at all. A payload that is not an object leaves the defaults, with CanDisplay false.
 */
#include "social/chat/ChatCellViewData.h"

#include "base/Text.h"
#include "core/time/TimeService.h"
#include "social/messaging/MessageHandlers.h"

namespace Halvex {

using namespace SharedMessagingUtils;

ChatCellViewData::ChatCellViewData(const RealtimeMessage& message) : Timetoken(message.Timetoken) {
    if (!message.Payload.IsObject()) return;
    Payload = message.Payload;
    CanDisplay = true;

    MessageType = ParseMessageType(PayloadText(Payload, MessageTypeKey).value_or(""));
    if (const std::optional<std::string> text = PayloadText(Payload, MessageKey)) Message = Trim(DecodeMessage(*text));

    const bool known = MessageType > MessageType::Unknown && MessageType <= MessageType::ClanCreated;
    // Text rows keep the default of 130, other known types such as JoinClan get 100, and
    // unrecognised ones collapse to 0.
    if (MessageType != MessageType::ChatTextMessage) CellHeight = known ? 100 : 0;
}

DateTime ChatCellViewData::SentTime() const {
    return TimetokenToDatetime(Timetoken);
}

bool ChatCellViewData::TakeArrivalAnimation() {
    // The age is tested first, so asking about an old row does not set the flag.
    return TimeService::TimeNow() - SentTime() <= std::chrono::seconds(5) && !std::exchange(HasAnimatedIn, true);
}

}  // namespace Halvex
