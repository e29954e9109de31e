#pragma once

#include "host/scene/import/NodeTable.h"

namespace Tavek::Host::Import {

/// One take. The formats do not say whether a take loops: it does when it ends as it began.
AnimationClip importClip(const aiAnimation& animation, const NodeTable& nodes);

} // namespace Tavek::Host::Import
