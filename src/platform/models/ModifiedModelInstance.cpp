/*
 * Holds what is particular to one copy of a model: its draw records, motions and texture offsets,
 * over definition data shared with other copies. The constructor sets up shaders and motions once.
 * Each update then advances the offsets by the elapsed time, sets the fog, and writes the offsets
 * into the records.
 */
#include "platform/models/ModifiedModelInstance.h"

#include "core/Numbers.h"
#include "platform/GameLink.h"
#include "platform/gfx/Shader.h"

namespace Tavek::Engine {

// The model is read through modifiedModel because data has been moved from, so that member must be
// declared before inst.
ModifiedModelInstance::ModifiedModelInstance(std::shared_ptr<ModifiedModelData> data)
    : modifiedModel(std::move(data)), inst(std::make_unique<SharpQorGfx::ModelInstance>(modifiedModel->model)) {
    for (int i = 0; auto* record = inst->getDrawInfo(i); ++i)
        modifiedModel->applyMaterial(*record, inst->getMeshMaterialIndex(i));

    for (const auto& [name, start, end, loop] : modifiedModel->motions)
        inst->addMotion(name, *modifiedModel->model, static_cast<float>(start), static_cast<float>(end), loop);
    // The first motion in the definition file is the one that plays at the start.
    if (!modifiedModel->motions.empty())
        inst->playMotion(modifiedModel->motions.front().name, 0);
}

void ModifiedModelInstance::TextureOffset::advance(const ModifiedModelData::TextureAnimation& animation,
                                                   float seconds) {
    // Without frames the offset keeps adding up: a speed of 0.5 moves it by 1 in two seconds.
    if (animation.stopanimFrames == 0) {
        uscroll += animation.uspeed * seconds;
        vscroll += animation.vspeed * seconds;
        return;
    }
    stopanimTime += seconds;
    const int32_t cell = toInt(stopanimTime / animation.stopanimInterval) % animation.stopanimFrames;
    // Cells run along a row first. In a grid of 4 by 2, cell 5 is column 1 of row 1, giving
    // offsets 0.25 and 0.5.
    const int32_t column = cell % animation.stopanimU;
    const int32_t row = cell / animation.stopanimU % animation.stopanimV;
    uscroll = static_cast<float>(column) / static_cast<float>(animation.stopanimU);
    vscroll = 1 - static_cast<float>(row) / static_cast<float>(animation.stopanimV);
}

void ModifiedModelInstance::update() {
    GameLink& game = GameLink::current();
    const float seconds = game.getElapsedTime();
    for (size_t material = 0; material < offsets.size(); ++material)
        offsets[material].advance(modifiedModel->textureAnimations[material], seconds);

    for (int i = 0; auto* record = inst->getDrawInfo(i); ++i)
        game.setFogParam(*record);
    // Runs after the advance so that the records show this frame's offsets.
    reapplyMtlScrollState();
}

void ModifiedModelInstance::reapplyMtlScrollState() {
    for (int i = 0; auto* record = inst->getDrawInfo(i); ++i) {
        const int material = inst->getMeshMaterialIndex(i);
        // Materials beyond the table get a zero offset, which leaves their texture in place.
        const TextureOffset offset = isIndexOf(material, offsets) ? offsets[material] : TextureOffset{};
        record->setVPMatrix("texcoord0", SharpQorMath::Matrix4::translate(offset.uscroll, offset.vscroll, 0));
    }
}

// Replaces the shaders chosen per material on every record, and update does not bring them back.
void ModifiedModelInstance::resetShader(std::string_view name) {
    const auto shader = SharpQorGfx::Shader::load(name);
    for (int i = 0; auto* record = inst->getDrawInfo(i); ++i)
        record->setShader(shader);
}

} // namespace Tavek::Engine
