/*
 * Forwards static calls to the single InputCore, which Initialize creates and finalize or a run
 * reset destroys. Calls that need the core reach it through core(), which throws when there is
 * none.
 */
#include "platform/input/Input.h"

#include <stdexcept>

#include "core/RunReset.h"
#include "platform/input/InputCore.h"

namespace Tavek::Engine {

std::unique_ptr<InputCore> Input::sInstance;

namespace {
const RunReset reset(RunReset::Layer::Platform, Input::finalize);
}

void Input::Initialize() {
    // On a repeated call the new core is fully built before the old one is destroyed, and key
    // states and hold times start afresh.
    sInstance = std::make_unique<InputCore>();
}

void Input::finalize() {
    sInstance.reset();
}

void Input::Update() {
    core().Update();
}

void Input::Draw() {
    core().Draw();
}

Input::KeyStates Input::GetState(StateType type) {
    return core().GetState(type);
}

// UP | DECIDE needs both bits set. NONE passes in any state.
bool Input::KeyTest(StateType type, KeyStates keys) {
    return (GetState(type) & keys) == keys;
}

float Input::GetAxis(std::string_view keyName) {
    return core().controller.getAxis(keyName);
}

void Input::ChangeInput(KeyStates keys) {
    core().ChangeKeyStates(keys);
}

bool Input::IsVirtualPadEnable() {
    return core().vPadEnable;
}

void Input::SetVirtualPadEnable() {
    core().vPadEnable = true;
}

void Input::SetVirtualPadDisable() {
    core().vPadEnable = false;
}

InputCore& Input::core() {
    if (!sInstance)
        throw std::logic_error("Input is not initialised");
    return *sInstance;
}

} // namespace Tavek::Engine
