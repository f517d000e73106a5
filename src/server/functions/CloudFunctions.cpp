/*
 * Looks up a function's arguments, where a missing name gives an empty string, and turns a failed
 * condition into a thrown `RuleBroken`.
 */
#include "server/functions/CloudFunctions.h"

namespace Halvex::Server::CloudFunctions {

std::string Arguments::operator[](const std::string& name) const {
    const auto value = _values.find(name);
    return value == _values.end() ? "" : value->second;
}

void RequireRule(bool condition, HalvexErrorCode otherwise) {
    if (!condition) throw RuleBroken(otherwise);
}

}  // namespace Halvex::Server::CloudFunctions
