#pragma once

#include <string>

#include "shared/api/RealtimeApi.h"
#include "shared/social/SharedMessagingUtils.h"

namespace Halvex {

/// One row of a chat, read from a message of its history or a live one.
struct ChatCellViewData {
    explicit ChatCellViewData(const RealtimeMessage& message);

    DateTime SentTime() const;
    /// True the first time it is asked of a row that has only just arrived.
    bool TakeArrivalAnimation();

    /// Null unless the message's payload is an object.
    Json Payload;
    int64_t Timetoken = 0;
    Halvex::MessageType MessageType = MessageType::Unknown;
    std::string Message = "none";
    bool HasAnimatedIn = false;
    float CellHeight = 130;
    bool CanDisplay = false;
};

}  // namespace Halvex
