#pragma once

#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

struct WindowParamSet;

/// One cell of the on-screen keyboard: a character key, half of a command key, or blank.
class InputObject {
public:
    /// The kind of a key, and the keyboard's report of a frame. TYPE turns to the next page.
    enum class InputType : int32_t { NONE, CHARACTER, SPACE, DELETE, END, CANCEL, TYPE };

    InputObject() = default;
    /// Without a character, a command's cell is the right half of its key.
    InputObject(std::u16string_view character, InputType type, ImageHandle image = {})
        : character(character), inputState(type), imageId(std::move(image)) {}

    /// One UTF-16 unit, or the two of a pair.
    const std::u16string& GetCharacter() const { return character; }
    InputType GetInputState() const { return inputState; }
    int GetImageId() const { return imageId; }

    bool isBlank() const { return inputState == InputType::NONE; }
    /// Whether the cursor can rest here.
    bool isKey() const { return !character.empty(); }
    bool isCommand() const { return !isBlank() && inputState != InputType::CHARACTER; }
    bool isRightHalf() const { return isCommand() && !isKey(); }

    void Draw(const WindowParamSet& paramSet, Vector2 position) const;

private:
    std::u16string character;
    InputType inputState = InputType::NONE;
    ImageHandle imageId;
};

} // namespace Tavek::Engine
