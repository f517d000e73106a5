#pragma once

#include <memory>
#include <utility>

#include "base/Ref.h"

namespace Halvex {

/// A shared reference to a configuration asset. It may be unset, and going through an unset one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <std::convertible_to<std::shared_ptr<const T>> Pointer>
    Asset(Pointer asset) : _asset(std::move(asset)) {}
    template <class Derived>
    Asset(const Asset<Derived>& other) : _asset(other.Shared()) {}

    const T* Get() const { return _asset.get(); }
    const std::shared_ptr<const T>& Shared() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }

    const T* operator->() const {
        if (!_asset) ThrowNullRef(typeid(T*).name());
        return _asset.get();
    }
    const T& operator*() const { return *operator->(); }

    /// Assets are compared by identity.
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const T> _asset;
};

template <class T>
Asset<T> MakeAsset(T values) {
    return std::make_shared<const T>(std::move(values));
}

}  // namespace Halvex
