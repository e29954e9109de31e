/*
 * Reads the definition file beside a model and keeps what it says about motions, materials and the
 * preview. A material header selects the name and index to which the lines after it apply, up to
 * the next such header. Blend types go straight into the model, while shaders and depth writing
 * wait in maps until applyMaterial copies them to a draw record, for the batcher here or for an
 * instance.
 */
#include "platform/models/ModifiedModelData.h"

#include <algorithm>
#include <numbers>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "database/FileUtil.h"
#include "platform/gfx/ModelData.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/StaticModelBatcher.h"
#include "platform/models/DefinitionLine.h"

namespace Tavek::Engine {
namespace {

using Common::FileUtil;
using SharpQorMath::Matrix4;
using enum ModifiedModelData::DEFREADMODE;

// A missing file gives no lines, since a model need not have one. The file may pass the existence
// check and still not be found on opening; that is logged and treated the same way.
std::vector<DefinitionLine> readLines(const std::string& path, DefinitionLine::EmptyWords emptyWords) {
    try {
        if (FileUtil::exists(path))
            return DefinitionLine::split(FileUtil::getStreamReader(path), emptyWords);
    } catch (const NotFound& listedButAbsent) {
        Log::write(listedButAbsent.what());
    }
    return {};
}

void readTextureAnimation(const DefinitionLine& line, ModifiedModelData::TextureAnimation& animation) {
    if (line.is(kMTL, "uscrollspeed", 1)) {
        animation.uspeed = line.floatAt(1);
    } else if (line.is(kMTL, "vscrollspeed", 1)) {
        animation.vspeed = line.floatAt(1);
    } else if (line.is(kMTL, "texstopanim", 4)) {
        animation.stopanimU = line.intAt(1);
        animation.stopanimV = line.intAt(2);
        animation.stopanimInterval = line.floatAt(4);
        // The instance divides by all three of these. Zero frames makes it scroll instead, so a
        // bad grid or interval never reaches those divisions.
        const bool usable = animation.stopanimU >= 1 && animation.stopanimV >= 1 && animation.stopanimInterval > 0;
        animation.stopanimFrames = usable ? line.intAt(3) : 0;
    }
}

} // namespace

void ModifiedModelData::init(std::shared_ptr<SharpQorGfx::ModelData> mdl, const std::string& path) {
    // Comes before the reading, which looks up material indices and sets blend types on the model.
    model = std::move(mdl);

    std::string materialName;
    int32_t material = 0;
    for (const auto& line : readLines(FileUtil::changeExtension(path, ".def"), DefinitionLine::EmptyWords::Dropped)) {
        if (const auto name = line.material()) {
            materialName = *name;
            material = model->getMaterialIndex(materialName, 0);
        } else if (const auto motion = line.motion()) {
            motions.push_back(*motion);
        } else if (line.section == kMTL) {
            readMaterialLine(line, materialName, material);
        } else {
            // Also receives lines that stand before any section; readPreviewLine ignores them
            // because it tests the section.
            readPreviewLine(line);
        }
    }
}

void ModifiedModelData::readMaterialLine(const DefinitionLine& line, const std::string& name, int32_t material) {
    if (const auto blendType = line.blendType())
        model->setBlendType(name, *blendType);
    else if (line.is(kMTL, "shader", 1))
        shader.try_emplace(material, line.words[1]);
    else if (line.is(kMTL, "depthwrite", 1))
        depthWrite.try_emplace(material, !Text::equalsIgnoringCase(line.words[1], "false"));
    else if (isIndexOf(material, textureAnimations))
        readTextureAnimation(line, textureAnimations[material]);
}

void ModifiedModelData::readPreviewLine(const DefinitionLine& line) {
    // Degrees to radians: 90 becomes about 1.571.
    const auto angle = [&](size_t word) { return static_cast<float>(line.floatAt(word) / 180 * std::numbers::pi); };
    if (line.is(kPREVIEW, "angle", 3)) {
        const Matrix4 turn = Matrix4::rotateX(angle(1)) * Matrix4::rotateY(angle(2)) * Matrix4::rotateZ(angle(3));
        // The right factor applies first, so the model turns about z, then y, then x, and a later
        // line acts before the earlier ones. An offset followed by an angle turns the model and
        // then moves it.
        previewMatrix = previewMatrix * turn;
    } else if (line.is(kPREVIEW, "offset", 3)) {
        previewMatrix = previewMatrix * Matrix4::translate(line.floatAt(1), line.floatAt(2), line.floatAt(3));
    }
}

// Only the presence of such a line counts, so even a scroll speed of 0 gives true.
bool ModifiedModelData::lightParseDef(const std::string& defpath) {
    return std::ranges::any_of(readLines(defpath, DefinitionLine::EmptyWords::Kept), [](const DefinitionLine& line) {
        return line.motion() || line.is(kMTL, "uscrollspeed", 1) || line.is(kMTL, "vscrollspeed", 1) ||
               line.is(kMTL, "texstopanim", 4);
    });
}

void ModifiedModelData::applyMaterial(SharpQorGfx::DrawInfo& record, int32_t material) const {
    const auto named = shader.find(material);
    record.setShader(SharpQorGfx::Shader::load(named == shader.end() ? "map" : named->second));
    // Without an entry the record keeps the depth writing it had.
    if (const auto writes = depthWrite.find(material); writes != depthWrite.end())
        record.setDepthWrite(writes->second);
}

void ModifiedModelData::createBacher() {
    if (batcher)
        return;
    batcher = std::make_shared<SharpQorGfx::StaticModelBatcher>(model, 0);
    if (!batcher->isAvailable()) {
        // Clearing the pointer lets the other methods test it alone, and lets a later call try
        // again.
        batcher.reset();
        return;
    }
    // Draw records and mesh clusters share one index; the loop ends at the first index without a
    // record.
    for (int i = 0; const auto record = batcher->getDrawInfo(i); ++i)
        applyMaterial(*record, model->getMeshClusterMaterialIndex(i));
}

void ModifiedModelData::setBacherMaxCount(int count) {
    if (batcher)
        batcher->setMaxInstanceCount(count);
}

void ModifiedModelData::Release() {
    if (batcher)
        batcher->Release();
}

} // namespace Tavek::Engine
