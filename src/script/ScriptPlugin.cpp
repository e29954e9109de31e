/*
 * Keeps plugins in one map by type name and looks them up by the stem of a file name; the game
 * reset empties the map.
 */
#include "script/ScriptPlugin.h"

#include <map>

#include "core/RunReset.h"

namespace Tavek::Engine {
namespace {

constexpr const char* TYPE_PREFIX = "MRL.";

std::map<std::string, ScriptPlugin> sPlugins;
const RunReset reset(RunReset::Layer::Game, [] { sPlugins.clear(); });

std::string stemOf(std::string_view path) {
    // Either slash separates, and only the last dot cuts: "a/b\Foo.x.cs" gives "Foo.x". A name
    // without a dot stays whole.
    if (const size_t separator = path.find_last_of("/\\"); separator != path.npos)
        path.remove_prefix(separator + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

} // namespace

void ScriptPlugin::add(std::string typeName, ScriptPlugin plugin) {
    sPlugins.insert_or_assign(std::move(typeName), std::move(plugin));
}

const ScriptPlugin* ScriptPlugin::find(std::string_view fileName) {
    const std::string name = stemOf(fileName);
    auto found = sPlugins.find(TYPE_PREFIX + name);
    if (found == sPlugins.end())
        found = sPlugins.find(name);
    return found == sPlugins.end() ? nullptr : &found->second;
}

} // namespace Tavek::Engine
