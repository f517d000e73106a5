/*
 * Demangles a type name and strips it to its last part; a name that cannot be demangled is
 * stripped as it is.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Halvex {

std::string PlainTypeName(const char* mangled) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                                &std::free);
    std::string name = demangled ? demangled.get() : mangled;
    std::erase(name, '*');
    // Scopes inside template arguments stay: "Halvex::Ref<Halvex::Owner>" becomes
    // "Ref<Halvex::Owner>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Halvex
