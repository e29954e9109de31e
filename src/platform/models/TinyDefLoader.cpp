/*
 * Reads a definition line by line: a material line makes its name the current one, and the blend
 * and shader lines after it write to that entry.
 */
#include "platform/models/TinyDefLoader.h"

#include "core/Files.h"
#include "database/TextFile.h"
#include "platform/models/DefinitionLine.h"

using Tavek::Engine::DefinitionLine;

void TinyDefLoader::parse(const std::filesystem::path& defpath) {
    const auto file = Tavek::readFile(defpath);
    if (!file)
        return;
    const std::string text = Tavek::Common::decodeTextFile(*file);
    for (const auto& line : DefinitionLine::split(text, DefinitionLine::EmptyWords::Kept)) {
        if (const auto name = line.material()) {
            // The name outlives the call, so settings that open a second parsed file still go to
            // the last material of the first.
            mtlname = *name;
            materials.add(mtlname, {.name = mtlname});
        } else if (const auto motion = line.motion()) {
            motions.push_back(*motion);
        } else if (const auto blendType = line.blendType()) {
            materials[mtlname].blend = *blendType;
        } else if (line.is(DefinitionLine::Section::kMTL, "shader", 1)) {
            materials[mtlname].shader = line.words[1];
        }
    }
}
