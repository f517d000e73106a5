#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Halvex {

/// A small map that keeps its entries in the order in which they were added. Look-ups walk the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// Null when there is no such entry.
    const Value* Find(const auto& key) const {
        for (const auto& [held, value] : _entries) {
            if (held == key) return &value;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Adds or replaces an entry; a replaced one keeps its place.
    Value& Set(Key key, Value value) {
        if (Value* held = Find(key)) return *held = std::move(value);
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    void Remove(const auto& key) {
        std::erase_if(_entries, [&key](const value_type& entry) { return entry.first == key; });
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace Halvex
