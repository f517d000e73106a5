#pragma once

#include <stdexcept>

#include "base/TypeName.h"

namespace Halvex {

/// Base of a part of the engine that exists once and is reached by `T::Get()`. It is made and owned like any other
/// object, so a second launch in the same process starts from nothing.
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static T& Get() {
        if (!_instance) throw std::logic_error("There is no " + TypeName<T>());
        return static_cast<T&>(*_instance);
    }

    /// For destructors that may run after the system is gone.
    static bool Exists() { return _instance != nullptr; }

protected:
    System() {
        if (_instance) throw std::logic_error("There already is a " + TypeName<T>());
        _instance = this;
    }
    ~System() { _instance = nullptr; }

private:
    static inline System* _instance = nullptr;
};

}  // namespace Halvex
