/*
 * Keeps the single gesture recogniser behind a static pointer: Initialize makes a fresh one,
 * finalize drops it, and the per-frame calls check for it first.
 */
#include "platform/input/Touch.h"

#include "core/RunReset.h"
#include "platform/input/TouchCore.h"

namespace Tavek::Engine {

std::unique_ptr<TouchCore> Touch::sInstance;

namespace {
const RunReset reset(RunReset::Layer::Platform, Touch::finalize);
}

void Touch::Initialize() {
    sInstance = std::make_unique<TouchCore>();
}

void Touch::finalize() {
    sInstance.reset();
}

void Touch::Update() {
    if (sInstance)
        sInstance->Update();
}

TouchState Touch::GetState() {
    return sInstance ? sInstance->touchState : TouchState{};
}

} // namespace Tavek::Engine
