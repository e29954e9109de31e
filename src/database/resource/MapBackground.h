#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// The model of a sky.
class MapBackground : public ResourceItem {
public:
    std::vector<std::string> getRelatedFiles() const override { return modelFiles(); }
};

} // namespace Tavek::Common::Resource
