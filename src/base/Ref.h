#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Halvex {

/// Thrown when code goes through a `Ref` whose target is missing or gone.
class NullRefError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A weak view of one `Owner`'s life. Like everything built on it, for the main thread only.
class LifeWatch {
public:
    LifeWatch() = default;
    LifeWatch(const LifeWatch& other) : _life(other._life) {
        if (_life) ++_life->Watchers;
    }
    LifeWatch(LifeWatch&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    LifeWatch& operator=(LifeWatch other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~LifeWatch() {
        if (_life && --_life->Watchers == 0) delete _life;
    }

    bool Alive() const { return _life && _life->Alive; }
    /// True when an owner was watched and has since died; an empty watch has not ended.
    bool Ended() const { return _life && !_life->Alive; }
    bool operator==(const LifeWatch&) const = default;

private:
    friend class Owner;

    struct Life {
        int Watchers = 1;
        bool Alive = true;
    };

    Life* _life = nullptr;
};

/// Something that others may point at weakly, and that routines, tweens and callbacks can belong to.
class Owner {
public:
    Owner() { _watch._life = new LifeWatch::Life; }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    const LifeWatch& Watch() const { return _watch; }

protected:
    /// Turns every `Ref` null ahead of the destructors, so that none of them can reach a half-destroyed owner.
    void EndLife() { _watch._life->Alive = false; }

private:
    LifeWatch _watch;
};

/// `typeName` is the mangled name of a pointer to the missing type.
[[noreturn]] void ThrowNullRef(const char* typeName);

/// A weak pointer to an `Owner`: it reads as null once the target is gone. `T` may be incomplete where it is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _watch(target ? target->Watch() : LifeWatch()) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _watch.Alive() ? _target : nullptr; }
    explicit operator bool() const { return _watch.Alive(); }

    T* operator->() const {
        if (!_watch.Alive()) ThrowNullRef(typeid(T*).name());
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    LifeWatch _watch;
};

}  // namespace Halvex
