#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// The model of an item that an actor holds.
class Item : public ResourceItem {
public:
    std::vector<std::string> getRelatedFiles() const override { return modelFiles(); }
};

} // namespace Tavek::Common::Resource
