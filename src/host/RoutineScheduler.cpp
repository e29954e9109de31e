/*
 * Keeps each routine in a shared job and steps it when the moment that it waits for comes. Scopes
 * hold weak handles, through which they end jobs early; a job in the middle of a step is only
 * marked, and step() destroys its routine afterwards.
 */
#include "host/RoutineScheduler.h"

#include <algorithm>

namespace Tavek::Host {

struct RoutineScheduler::Job {
    Routine routine;
    int64_t lastFrame = 0;
    bool stepping = false;
    bool cancelled = false;
};

void RoutineScheduler::start(Routine routine, RoutineScope* scope) {
    const auto job = std::make_shared<Job>();
    job->routine = std::move(routine);
    jobs.push_back(job);
    if (scope) {
        // Drops handles of finished jobs, so that a long-lived scope doesn't keep growing.
        std::erase_if(scope->jobs, [](const auto& earlier) { return earlier.expired(); });
        scope->jobs.push_back(job);
    }
    step(*job);
}

void RoutineScheduler::resume(Routine::Wait moment) {
    // Walks a copy, as a step may start routines and so change the list.
    for (const auto& job : std::vector(jobs)) {
        const bool rests = moment == Routine::Wait::NextFrame && job->lastFrame == frame;
        if (job->routine.waitsFor() == moment && !rests)
            step(*job);
    }
    std::erase_if(jobs, [](const auto& job) { return job->routine.done(); });
}

void RoutineScheduler::step(Job& job) const {
    job.lastFrame = frame;
    job.stepping = true;
    job.routine.step();
    job.stepping = false;
    if (job.cancelled)
        job.routine = {};
}

size_t RoutineScheduler::runningCount() const {
    return std::ranges::count_if(jobs, [](const auto& job) { return !job->routine.done(); });
}

void RoutineScheduler::clear() {
    // Empties the list before the routines are destroyed, so that their cleanup doesn't meet a
    // half-cleared one.
    std::exchange(jobs, {});
}

void RoutineScope::endAll() {
    for (const auto& handle : std::exchange(jobs, {})) {
        if (const auto job = handle.lock()) {
            job->cancelled = true;
            if (!job->stepping)
                job->routine = {};
        }
    }
}

} // namespace Tavek::Host
