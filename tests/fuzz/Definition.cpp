// Model definition files: their lines, materials, motions and blend types, and the authoring tools' reader.

#include <filesystem>
#include <string_view>

#include "core/Files.h"
#include "platform/models/DefinitionLine.h"
#include "platform/models/TinyDefLoader.h"
#include "support/TempFolder.h"

using namespace Tavek;
using Engine::DefinitionLine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The folder lasts for the whole run, and each input overwrites the same file in it.
    static Testing::TempFolder folder;
    // No zero byte follows the input, so the readers have to stop at the view's length.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto emptyWords : {DefinitionLine::EmptyWords::Dropped, DefinitionLine::EmptyWords::Kept}) {
        for (const DefinitionLine& line : DefinitionLine::split(text, emptyWords)) {
            line.material();
            line.motion();
            line.blendType();
            line.is(DefinitionLine::Section::kMTL, "texstopanim", 4);
            // Each word is read as both an integer and a float, whatever it contains.
            for (size_t word = 0; word < line.words.size(); ++word) {
                line.intAt(word);
                line.floatAt(word);
            }
        }
    }
    folder.write("model.def", text);
    // The loader takes a path, so the input has to be on disk first.
    TinyDefLoader loader(folder.path() / "model.def");
    return 0;
}
