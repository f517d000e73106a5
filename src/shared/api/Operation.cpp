/*
 * Turns backend error codes and field names into their wire form.
 */
#include "shared/api/Operation.h"

#include <cctype>

namespace Halvex {

// The code travels as its number, so renumbering the enum changes the protocol.
Json JsonCodec<BackendErrorCode>::Write(BackendErrorCode code) {
    return static_cast<int>(code);
}

void JsonCodec<BackendErrorCode>::Read(const Json& json, BackendErrorCode& code) {
    code = static_cast<BackendErrorCode>(FromJson<int>(json));
}

std::string Api::WireKeysFor(std::string_view commaSeparatedFields) {
    std::string keys(commaSeparatedFields);
    // "Account, TitleData" becomes "account, titleData"; a name is recognised only by the space
    // before it.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i == 0 || keys[i - 1] == ' ') keys[i] = static_cast<char>(std::tolower(keys[i]));
    }
    return keys;
}

}  // namespace Halvex
