/*
 * Maps SDL key codes and key names to Key through one common function, so a name and a key press
 * that share a code give the same key. Only key presses also fall back on the key's position.
 */
#include "host/input/SdlKeys.h"

#include <string>
#include <utility>

namespace Tavek::Host {
namespace {

constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_UP, Key::UpArrow},         {SDLK_DOWN, Key::DownArrow},    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_LEFT, Key::LeftArrow},     {SDLK_RSHIFT, Key::RightShift}, {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RCTRL, Key::RightControl}, {SDLK_LCTRL, Key::LeftControl}, {SDLK_RALT, Key::RightAlt},
    {SDLK_LALT, Key::LeftAlt},
};

Key keyAfter(Key first, int offset) {
    return static_cast<Key>(static_cast<int32_t>(first) + offset);
}

Key keyFromKeycode(SDL_Keycode code) {
    // Codes up to Delete are ASCII in both enumerations and pass unchanged: 'a' is 97 in each.
    if (code > SDLK_UNKNOWN && code <= SDLK_DELETE)
        return static_cast<Key>(code);
    // Both runs are consecutive: F5 lies 4 after F1, giving 282 + 4 = 286.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return keyAfter(Key::F1, code - SDLK_F1);
    for (const auto& [sdlCode, key] : namedKeys) {
        if (code == sdlCode)
            return key;
    }
    return Key::Other;
}

} // namespace

Key keyFromSdl(const SDL_Keysym& keysym) {
    const Key key = keyFromKeycode(keysym.sym);
    // Layouts without Latin letters could not reach the letter keys at all, so there they go by their place.
    if (key == Key::Other && keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z)
        return keyAfter(Key::A, keysym.scancode - SDL_SCANCODE_A);
    return key;
}

std::optional<Key> keyFromName(std::string_view name) {
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    if (code == SDLK_UNKNOWN)
        return std::nullopt;
    // A name that SDL knows but Key lacks, such as "Insert", gives Key::Other, not nothing.
    return keyFromKeycode(code);
}

} // namespace Tavek::Host
