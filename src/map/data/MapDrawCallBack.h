#pragma once

#include <functional>
#include <map>

namespace SharpQorGfx {
class Render;
}

namespace Tavek::Engine {

using MapDrawCallBack = std::function<void(SharpQorGfx::Render& render, bool isShadowScene)>;

/// Those who draw inside a map's pass, in the order they were added.
class MapDrawCallBackList {
public:
    /// Returns the id that `remove` takes.
    int add(MapDrawCallBack callback) {
        callbacks.emplace(nextId, std::move(callback));
        return nextId++;
    }

    void remove(int id) { callbacks.erase(id); }

    /// Walks a copy, so a callback may add or remove any.
    void operator()(SharpQorGfx::Render& render, bool isShadowScene) const {
        for (const auto& [id, callback] : std::map(callbacks))
            callback(render, isShadowScene);
    }

private:
    std::map<int, MapDrawCallBack> callbacks;
    int nextId = 0;
};

} // namespace Tavek::Engine
