#pragma once

#include <string>

#include "shared/api/CombinedInfo.h"

namespace Halvex {

namespace BackendUtils {

/// In English, for the player.
std::string ErrorMessageFromCode(BackendErrorCode errorCode);

/// What a login or a refresh asks the backend for.
CombinedInfoParams PlayerCombinedInfoRequestParams();

}  // namespace BackendUtils

}  // namespace Halvex
