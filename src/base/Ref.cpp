/*
 * Throws for a missing or dead `Ref` target, naming its type readably.
 */
#include "base/Ref.h"

#include "base/TypeName.h"

namespace Halvex {

void ThrowNullRef(const char* typeName) {
    throw NullRefError("Used a reference to a " + PlainTypeName(typeName) + " that is missing or destroyed");
}

}  // namespace Halvex
