#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/models/ModifiedModelData.h"

namespace Tavek::Engine {

/// One line of a model definition file, with the section that it stands in. Every reader of the format walks these.
struct DefinitionLine {
    using Section = ModifiedModelData::DEFREADMODE;
    /// What two blanks in a row make.
    enum class EmptyWords { Dropped, Kept };

    /// Every line that has a word. Only blanks separate words.
    static std::vector<DefinitionLine> split(std::string_view text, EmptyWords emptyWords);

    /// Whether this is a line of that section and key, with at least `operands` words after the key.
    bool is(Section inSection, std::string_view key, size_t operands) const;
    /// A word that is not a number gives 0.
    int32_t intAt(size_t word) const;
    float floatAt(size_t word) const;

    /// The material that a "mtl" header names.
    std::optional<std::string> material() const;
    /// The motion that a line of the "anim" section names.
    std::optional<ModifiedModelData::MotionInfo> motion() const;
    /// The blend type that a "blend" line asks for.
    std::optional<int32_t> blendType() const;

    Section section = Section::kNONE;
    bool isHeader = false;
    std::vector<std::string> words;
};

} // namespace Tavek::Engine
