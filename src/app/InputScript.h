#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Geometry.h"
#include "host/input/Key.h"

namespace Tavek::App {

class FrameLoop;

/// Keys, clicks and screenshots to play into a run, one step a line:
///
///     wait FRAMES | press KEY | hold FRAMES KEY | down KEY | up KEY | click X Y | shot FILE.png
///
/// Keys have SDL's names. A "#" at the start of a word begins a comment.
class InputScript {
public:
    struct Wait {
        int32_t frames;
    };
    struct Press {
        int32_t frames;
        Host::Key key;
    };
    struct SetKey {
        Host::Key key;
        bool down;
    };
    struct Click {
        Point position;
    };
    struct Shot {
        std::filesystem::path file;
    };
    using Step = std::variant<Wait, Press, SetKey, Click, Shot>;

    /// Throws FormatError, which names the first bad line.
    static InputScript parse(std::string_view text);
    /// Throws std::runtime_error, which names the file as well.
    static InputScript load(const std::filesystem::path& file);

    bool takesPictures() const;
    /// Stops early when the run is over.
    void play(FrameLoop& loop) const;

private:
    std::vector<Step> mSteps;
};

} // namespace Tavek::App
