#pragma once

namespace Tavek {

/// Puts a file's process-wide statics back when a run of the game ends, so that another can start in the same process.
/// Define one beside the statics:
///
///     const RunReset reset(RunReset::Layer::Platform, [] { sInstance.reset(); });
class RunReset {
public:
    /// Layers are reset from the top down, so that what an object releases still exists when it goes.
    enum class Layer { Game, GameData, Platform, Database, Host, Core };

    RunReset(Layer layer, void (*reset)());

    /// The host calls this at its end.
    static void runAll();
};

} // namespace Tavek
