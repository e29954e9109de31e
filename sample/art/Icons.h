#pragma once

#include "sample/Assets.h"
#include "sample/art/Canvas.h"

namespace Tavek::Sample {

Canvas paintIcon(Icon icon);
/// Every icon, each in the cell of its number.
Canvas paintIconSheet();

} // namespace Tavek::Sample
