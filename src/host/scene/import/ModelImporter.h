#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/scene/Model.h"

namespace Tavek::Host {

/// A model file, and the way to the files that it names. Those names are the file's own, so they can be anything.
struct ModelSource {
    /// With its extension, without its folder.
    std::string fileName;
    std::span<const uint8_t> bytes;
    /// A glTF file's separate buffer; empty when there is none.
    std::function<std::vector<uint8_t>(const std::string& name)> readFile;
    /// Null when there is none.
    std::function<std::shared_ptr<Texture>(const std::string& name)> loadTexture;
    /// Below the game folder, as spelled on disk: how the line that calls the file damaged names it.
    std::string path;
};

/// Lengths in a model file are multiplied by this.
inline constexpr float MODEL_IMPORT_SCALE = 0.01f;

/// Reads an FBX or glTF file, mirrored in x into the host's left-handed world. Null when the file is damaged.
std::shared_ptr<const Model> importModel(const ModelSource& source);

} // namespace Tavek::Host
