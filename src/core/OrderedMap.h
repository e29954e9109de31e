#pragma once

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavek {

/// A map that is walked in the order its keys were added. Adding or erasing moves the entries, as in a vector.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return positions.contains(key); }

    /// Null when the key is absent.
    const Value* find(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    /// Adds a default value at the end when the key is absent.
    Value& operator[](const Key& key) {
        const auto [found, added] = positions.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, Value{});
        return entries[found->second].second;
    }

    /// Leaves a present key's value alone, and tells whether it added.
    bool add(const Key& key, Value value) {
        const bool added = positions.try_emplace(key, entries.size()).second;
        if (added)
            entries.emplace_back(key, std::move(value));
        return added;
    }

    bool erase(const Key& key) {
        const auto node = positions.extract(key);
        if (!node)
            return false;
        // Held until the map is whole again, since a value's destructor may look into it.
        [[maybe_unused]] const Entry removed = std::move(entries[node.mapped()]);
        entries.erase(entries.begin() + node.mapped());
        for (auto& [_, position] : positions)
            position -= position > node.mapped() ? 1 : 0;
        return true;
    }

    void clear() {
        positions.clear();
        std::exchange(entries, {});
    }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, size_t, Hash> positions;
};

/// Lets a pair be a key.
struct PairHash {
    template <class A, class B>
    size_t operator()(const std::pair<A, B>& pair) const {
        return std::hash<A>{}(pair.first) * 31 + std::hash<B>{}(pair.second);
    }
};

} // namespace Tavek
