#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "core/Color.h"
#include "core/Geometry.h"
#include "support/TempFolder.h"

namespace Tavek::Testing {

/// What a shell command printed, without the surrounding white space.
std::string outputOf(const std::string& command);

/// An X server of the test's own, whose screen can be read from a file. Programs started meanwhile show on it.
class VirtualDesktop {
public:
    static constexpr Point SIZE{800, 600};

    VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    /// The file ends with the screen's rows of BGRX pixels.
    Color pixel(int x, int y) const;

private:
    TempFolder mFolder;
    FILE* mServer = nullptr;
    pid_t mProcess = 0;
};

} // namespace Tavek::Testing
