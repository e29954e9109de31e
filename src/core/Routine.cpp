/*
 * Steps nested coroutines: each step descends to the innermost awaited routine, and an outer one
 * resumes once its inner one is done. Exceptions wait in the promise until `step` or
 * `await_resume` rethrows them.
 */
#include "core/Routine.h"

namespace Tavek {

Routine& Routine::operator=(Routine&& other) noexcept {
    // `taken` ends up with the old coroutine and destroys it on return.
    Routine taken(std::move(other));
    std::swap(handle, taken.handle);
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

Routine::Wait Routine::waitsFor() const {
    if (done())
        return Wait::NextFrame;
    const promise_type& state = handle.promise();
    return state.inner ? state.inner->waitsFor() : state.wait;
}

bool Routine::step() {
    advance();
    rethrowFailure();
    return !done();
}

void Routine::finish() {
    while (step()) {
    }
}

bool Routine::await_ready() {
    // The awaited routine starts at once; if it ends here, the outer one never suspends.
    advance();
    return done();
}

void Routine::advance() {
    if (done())
        return;
    if (Routine*& inner = handle.promise().inner) {
        inner->advance();
        if (!inner->done())
            return;
        // Cleared before resuming, since the awaited Routine may be destroyed as the outer body
        // goes on.
        inner = nullptr;
    }
    handle.resume();
}

void Routine::rethrowFailure() const {
    if (handle && handle.promise().failure)
        std::rethrow_exception(std::exchange(handle.promise().failure, nullptr));
}

} // namespace Tavek
