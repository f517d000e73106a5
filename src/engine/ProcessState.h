#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/System.h"

namespace Halvex {

/// Holds what would otherwise be a mutable static; see `ProcessWide`.
class ProcessState : public System<ProcessState> {
public:
    ~ProcessState() { Clear(); }

    template <class T>
    T& Find() {
        for (const auto& [type, value] : _values) {
            if (type == typeid(T)) return *static_cast<T*>(value.get());
        }
        const auto value = std::make_shared<T>();
        _values.emplace_back(typeid(T), value);
        return *value;
    }

    /// Newest first, as statics are destroyed.
    void Clear() {
        while (!_values.empty()) {
            const auto last = std::move(_values.back());
            _values.pop_back();
        }
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _values;
};

/// The one `T` of this launch, made on first use. It outlives every scene, and so a restart, but not the engine: use
/// it for state that belongs to the process and for caches of meshes, materials and templates.
template <class T>
T& ProcessWide() {
    return ProcessState::Get().Find<T>();
}

/// What a lambda without captures returns, made once a launch: `return Cached([] { return BuildGemMesh(); });`
template <class Make>
const auto& Cached(Make) {
    struct Holder {
        decltype(Make()()) Value = Make()();
    };
    return ProcessWide<Holder>().Value;
}

}  // namespace Halvex
