#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/models/ModifiedModelData.h"

struct MaterialInfo {
    std::string name;
    /// 0 none, 2 add, 4 modulate.
    int32_t blend = 0;
    /// Empty for none.
    std::string shader;
};

/// Reads the motions and materials of a model definition file without its model, from the machine's own file system.
/// It serves authoring tools.
class TinyDefLoader {
public:
    explicit TinyDefLoader(const std::filesystem::path& defPath) { parse(defPath); }

    /// Adds to what was read before. A material that is named again goes on where it was left.
    void parse(const std::filesystem::path& defpath);

    std::vector<Tavek::Engine::ModifiedModelData::MotionInfo> motions;
    Tavek::OrderedMap<std::string, MaterialInfo> materials;

private:
    std::string mtlname;
};
