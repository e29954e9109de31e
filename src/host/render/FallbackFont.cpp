#include "host/render/FontFace.h"

namespace Tavek::Host {

// Apart from the rest of the class, as the build gives this file a definition of its own.
std::filesystem::path FontFace::fallbackFile() {
    return TAVEK_FALLBACK_FONT;
}

} // namespace Tavek::Host
