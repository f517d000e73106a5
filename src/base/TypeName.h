#pragma once

#include <string>
#include <typeinfo>

namespace Halvex {

/// A mangled type name as a person would write it, without namespaces or pointer marks.
std::string PlainTypeName(const char* mangled);

template <class T>
std::string TypeName() {
    return PlainTypeName(typeid(T*).name());
}

}  // namespace Halvex
