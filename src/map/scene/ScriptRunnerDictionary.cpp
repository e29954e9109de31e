/*
 * Keeps the runners in two containers that share ownership: a hash map for lookup and a vector for
 * the order. Add, Remove and Clear change both together, while bringToFront touches the order
 * alone.
 */
#include "map/scene/ScriptRunnerDictionary.h"

#include <algorithm>
#include <stdexcept>

#include "core/Errors.h"

namespace Tavek::Engine {

void ScriptRunnerDictionary::Add(const Guid& key, std::shared_ptr<ScriptRunner> runner) {
    // The map goes first, so a taken key throws before the list has changed.
    if (!dic.emplace(key, runner).second)
        throw std::logic_error("a script runner is already registered under this key");
    list.push_back(std::move(runner));
}

void ScriptRunnerDictionary::Remove(Guid key) {
    if (const auto entry = dic.extract(key))
        list.erase(std::ranges::find(list, entry.mapped()));
}

void ScriptRunnerDictionary::Clear() {
    dic.clear();
    list.clear();
}

void ScriptRunnerDictionary::bringToFront(const ScriptRunner& runner) {
    // Rotating keeps the others in order: bringing C forward turns A, B, C into C, A, B.
    const auto place = std::ranges::find_if(list, [&](const auto& each) { return each.get() == &runner; });
    if (place != list.end())
        std::rotate(list.begin(), place, place + 1);
}

std::shared_ptr<ScriptRunner> ScriptRunnerDictionary::find(const Guid& key) const {
    const auto entry = dic.find(key);
    return entry == dic.end() ? nullptr : entry->second;
}

std::shared_ptr<ScriptRunner> ScriptRunnerDictionary::operator[](const Guid& key) const {
    if (auto runner = find(key))
        return runner;
    throw NotFound("no script runner is registered under this key");
}

} // namespace Tavek::Engine
