#pragma once

namespace SharpQorBase {

/// The base of the game's root task, which the entry object drives.
class Task {
public:
    virtual ~Task() = default;

    virtual void update(float /*elapsed*/) {}
    virtual void initialize() {}
    virtual void finalize() {}

    /// Ends the program once the frame is over.
    static void shutdown();
    /// Returns the game to its title screen.
    static void removeTask(Task& root);
};

} // namespace SharpQorBase
