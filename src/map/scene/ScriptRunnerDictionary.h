#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Guid.h"

namespace Tavek::Engine {

class ScriptRunner;

/// The script runners of a scene, which owns it: by key, and in the order in which they are stepped.
class ScriptRunnerDictionary {
public:
    using List = std::vector<std::shared_ptr<ScriptRunner>>;

    /// Appends to the run list. Throws std::logic_error for a key that is taken.
    void Add(const Guid& key, std::shared_ptr<ScriptRunner> runner);
    /// An unknown key is ignored.
    void Remove(Guid key);
    void Clear();
    /// Moves a registered runner to the head of the run list.
    void bringToFront(const ScriptRunner& runner);

    bool ContainsKey(const Guid& key) const { return dic.contains(key); }
    /// Null for an unknown key.
    std::shared_ptr<ScriptRunner> find(const Guid& key) const;
    /// Throws NotFound for an unknown key.
    std::shared_ptr<ScriptRunner> operator[](const Guid& key) const;
    /// A step may change the registry: walk a copy to step the runners.
    const List& getList() const { return list; }

private:
    std::unordered_map<Guid, std::shared_ptr<ScriptRunner>> dic;
    List list;
};

} // namespace Tavek::Engine
