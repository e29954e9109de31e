/*
 * Tracks whether an advert is hidden, shown or failed, and delays its reload. TryReLoad notes the
 * time, and Update, polled each frame, calls ReLoad once the delay has passed.
 */
#include "shell/behaviours/AdsInterface.h"

#include "host/Engine.h"
#include "host/Network.h"

namespace Tavek {
namespace {

constexpr int64_t RELOAD_DELAY = 10 * Host::Clock::TICKS_PER_SECOND;

} // namespace

void AdsInterface::TryReLoad() {
    // A repeated request keeps the first time, so it does not postpone the reload.
    if (!mTryLoadStartTime)
        mTryLoadStartTime = Host::engine().clock().ticks();
}

void AdsInterface::ReLoad() {
    if (Host::isInternetReachable())
        Load();
}

void AdsInterface::Update() {
    if (!mTryLoadStartTime || Host::engine().clock().ticks() - *mTryLoadStartTime <= RELOAD_DELAY)
        return;
    // Cleared before the reload, so a Load that fails at once can ask for the next try.
    mTryLoadStartTime.reset();
    ReLoad();
}

bool AdsInterface::Show() {
    // An advert that is already Showing keeps that state.
    if (mState == State::Hide)
        mState = State::Show;
    return mState != State::Error;
}

bool AdsInterface::Hide() {
    if (mState == State::Error)
        return false;
    mState = State::Hide;
    return true;
}

} // namespace Tavek
