/*
 * Cuts the text of a definition file into lines of words, marks each with its section, and
 * interprets the lines that need more than a key lookup. A section lasts until another header
 * opens, so the order of lines carries meaning. The number readers do not check their index, so
 * callers first test the word count, usually through is().
 */
#include "platform/models/DefinitionLine.h"

#include "core/Numbers.h"
#include "core/Text.h"

namespace Tavek::Engine {
namespace {

constexpr std::string_view MATERIAL_PREFIX = "Material::";
constexpr int32_t BLEND_ADD = 2;
constexpr int32_t BLEND_MODULATE = 4;

// Needs at least one word. A "mtl" without a name opens nothing, and the section before it goes
// on.
std::optional<DefinitionLine::Section> sectionOpenedBy(const std::vector<std::string>& words) {
    if (words[0] == "anim")
        return DefinitionLine::Section::kANIM;
    if (words[0] == "mtl" && words.size() >= 2)
        return DefinitionLine::Section::kMTL;
    if (words[0] == "preview")
        return DefinitionLine::Section::kPREVIEW;
    return std::nullopt;
}

} // namespace

std::vector<DefinitionLine> DefinitionLine::split(std::string_view text, EmptyWords emptyWords) {
    std::vector<DefinitionLine> lines;
    Section section = Section::kNONE;
    for (const std::string& line : Text::splitLines(text)) {
        auto words = emptyWords == EmptyWords::Kept ? Text::split(line, ' ') : Text::splitWords(line, " ");
        if (words.empty())
            continue;
        const auto opened = sectionOpenedBy(words);
        // A header already belongs to the section that it opens.
        section = opened.value_or(section);
        lines.push_back({section, opened.has_value(), std::move(words)});
    }
    return lines;
}

bool DefinitionLine::is(Section inSection, std::string_view key, size_t operands) const {
    // The key is word 0, so three operands need at least four words.
    return section == inSection && words[0] == key && words.size() > operands;
}

int32_t DefinitionLine::intAt(size_t word) const {
    return parseInt(words[word]).value_or(0);
}

float DefinitionLine::floatAt(size_t word) const {
    return parseFloat(words[word]).value_or(0);
}

std::optional<std::string> DefinitionLine::material() const {
    if (!is(Section::kMTL, "mtl", 1))
        return std::nullopt;
    // Both "Material::body" and "body" give "body".
    return words[1].substr(words[1].starts_with(MATERIAL_PREFIX) ? MATERIAL_PREFIX.size() : 0);
}

// "walk 0 30 loop" runs from 0 to 30 and repeats; "idle 5" starts and ends at 5.
std::optional<ModifiedModelData::MotionInfo> DefinitionLine::motion() const {
    if (section != Section::kANIM || isHeader || words.size() < 2)
        return std::nullopt;
    return ModifiedModelData::MotionInfo{.name = words[0],
                                         .start = intAt(1),
                                         .end = intAt(words.size() > 2 ? 2 : 1),
                                         .loop = words.size() > 3 && words[3] == "loop"};
}

std::optional<int32_t> DefinitionLine::blendType() const {
    if (!is(Section::kMTL, "blend", 1))
        return std::nullopt;
    if (words[1] == "add")
        return BLEND_ADD;
    // An unknown word gives no value, so the material's blending is left alone.
    return words[1] == "modulate" ? std::optional(BLEND_MODULATE) : std::nullopt;
}

} // namespace Tavek::Engine
