/*
 * Formats a failed request as text, its parts separated by colons.
 */
#include "hosted/backend/BackendError.h"

#include <fmt/format.h>

namespace Halvex {

std::string BackendError::Report() const {
    return fmt::format("{}: {}: {}", Operation, EnumName(Code), Message);
}

}  // namespace Halvex
