/*
 * Turns a model into the files written for it: the FBX text, a definition beside it, a PNG for
 * each textured material and, on request, one file for each clip. modelFiles decides where the
 * clips go and passes the same choice to both the FBX and the definition, whose frame numbers
 * count along the single take.
 */
#include "sample/models/ModelFiles.h"

#include <fmt/format.h>

#include "core/Text.h"
#include "sample/models/FbxWriter.h"

namespace Tavek::Sample {

namespace {

std::string definitionText(const Model& model, std::span<const Clip> clips) {
    std::string text = clips.empty() ? "" : "anim\n";
    int start = 0;
    for (const Clip& clip : clips) {
        text += fmt::format("{} {} {}{}\n", clip.name, start, start + clip.frames,
                            clip.end == Clip::End::Loop ? " loop" : "");
        // Both ends of a range are listed, so a first clip of 30 frames reads "0 30" and the next
        // starts at 30 plus the gap.
        start += clip.frames + Fbx::framesBetweenClips;
    }
    for (const Material& material : model.materials()) {
        text += fmt::format("mtl {}\nshader {}\n", Fbx::materialName(material), material.lit ? "map" : "map_nolit");
        if (material.scroll.x != 0)
            text += fmt::format("uscrollspeed {}\n", material.scroll.x);
        if (material.scroll.y != 0)
            text += fmt::format("vscrollspeed {}\n", material.scroll.y);
    }
    return text;
}

} // namespace

Files modelFiles(const Model& model, const std::string& path, ClipStorage storage) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string name = std::filesystem::path(path).stem().string();
    // Empty for MotionFiles, which leaves the definition without its anim section.
    const auto ownClips = storage == ClipStorage::OneTake ? std::span(model.clips()) : std::span<const Clip>();

    Files files{textFile(path, Fbx::modelText(model, name, ownClips)),
                textFile(fmt::format("{}/{}.def", folder, name), definitionText(model, ownClips))};
    for (const Material& material : model.materials())
        if (material.texture)
            files.push_back({folder + '/' + Fbx::texturePath(name, material), material.texture->png()});
    if (storage == ClipStorage::MotionFiles) {
        for (const Clip& clip : model.clips()) {
            // A held clip Attack of a model hero goes to motion/hero_o_attack.fbx.
            const char* once = clip.end == Clip::End::Hold ? "_o" : "";
            files.push_back(textFile(fmt::format("{}/motion/{}{}_{}.fbx", folder, name, once, Text::toLower(clip.name)),
                                     Fbx::motionText(model, clip)));
        }
    }
    return files;
}

} // namespace Tavek::Sample
