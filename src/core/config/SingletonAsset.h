#pragma once

#include <memory>

#include "base/Log.h"
#include "core/config/Asset.h"
#include "engine/ProcessState.h"

namespace Halvex {

/// Base of a configuration asset of which the game ships exactly one. It is loaded on first use and kept for the
/// process, across restarts.
template <class T>
class SingletonAsset {
public:
    using Loader = Asset<T> (*)();

    /// Makes the asset part of the game, without loading it yet.
    static void Package(Loader load) { ProcessWide<Slot>() = {.Load = load}; }

    /// Unset when the game has none; that is logged each time.
    static const Asset<T>& Instance() {
        Slot& slot = ProcessWide<Slot>();
        if (slot.Instance) return slot.Instance;

        if (slot.Load) slot.Instance = slot.Load();
        if (slot.Instance) {
            Log::Info("[SingletonAsset] Found an instance of Halvex::{}", TypeName<T>());
        } else {
            Log::Error("[SingletonAsset] No instance of Halvex::{} was found", TypeName<T>());
        }
        return slot.Instance;
    }

private:
    struct Slot {
        Loader Load = nullptr;
        Asset<T> Instance;
    };
};

}  // namespace Halvex
