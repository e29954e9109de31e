#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Routine.h"

namespace Tavek::Host {

class RoutineScope;

/// Owns the running routines and gives each one step a frame.
class RoutineScheduler {
public:
    /// Runs the first step now. With a scope, the routine ends when the scope does.
    void start(Routine routine, RoutineScope* scope = nullptr);

    void beginFrame() { ++frame; }
    /// Steps the routines that wait for this moment. One that began to wait for the next frame in this frame rests.
    void resume(Routine::Wait moment);

    size_t runningCount() const;
    void clear();

private:
    friend class RoutineScope;
    struct Job;

    void step(Job& job) const;

    std::vector<std::shared_ptr<Job>> jobs;
    int64_t frame = 0;
};

/// Ends the routines that were started in it. Make it its owner's last member, so that they end first.
/// A routine that ends its own scope runs on to its next wait.
class RoutineScope {
public:
    RoutineScope() = default;
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;
    ~RoutineScope() { endAll(); }

    void endAll();

private:
    friend class RoutineScheduler;

    std::vector<std::weak_ptr<RoutineScheduler::Job>> jobs;
};

} // namespace Tavek::Host
