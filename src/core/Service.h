#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "base/Ref.h"
#include "base/TypeName.h"

namespace Halvex::inline ServiceLocator {

/// Lets components find one another by type: one slot for each kind of service. A service registers when it is created
/// and unregisters when it is destroyed; everyone else asks at the point of use.
template <class T>
class Service {
public:
    static void Register(T* instance, bool ignoreExisting = false) {
        if (_held && !ignoreExisting) {
            throw std::logic_error(fmt::format(
                "Trying to register \"{0}\" as service - when this type is already registered!", TypeName<T>()));
        }
        if (!instance) throw std::invalid_argument("Trying to register null instance as service!");
        _instance = instance;
        _held = true;
    }

    /// Without `force`, only the registered instance can empty the slot.
    static void Unregister(const T* instance, bool force) {
        if (!force && _instance != instance) return;
        _instance = nullptr;
        _held = false;
    }

    /// Null when there is no such service, and going through that throws.
    static Ref<T> Get() { return _instance; }
    /// Also true for a service that was destroyed without unregistering.
    static bool Exists() { return _held; }

private:
    static inline Ref<T> _instance;
    static inline bool _held = false;
};

}  // namespace Halvex::inline ServiceLocator
