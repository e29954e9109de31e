/*
 * Loads and unloads models and particles, with a cache of shared definitions behind the instances.
 * A load finds or creates the definition and wraps it in a new instance. An unload releases the
 * instance and removes the definition from its cache once its refcount has run out. The static
 * Graphics methods forward to the core, and their unload calls do nothing for a null instance or
 * when the facade no longer exists.
 */
#include <stdexcept>

#include "database/FileUtil.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "platform/gfx/ParticleInstance.h"
#include "platform/gfx/Shader.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

using Common::FileUtil;
using namespace SharpQorGfx;

std::shared_ptr<ModifiedModelInstance> Graphics::LoadModel(const std::string& path) {
    return core().LoadModel(path);
}

void Graphics::UnloadModel(const std::shared_ptr<ModifiedModelInstance>& inst) {
    // Objects may be unloaded after the facade is gone, so sInstance is tested here instead of
    // being taken for granted.
    if (inst && sInstance)
        sInstance->UnloadModel(*inst);
}

std::shared_ptr<ParticleInstance> Graphics::LoadParticle(const std::string& path) {
    return core().LoadParticle(path);
}

void Graphics::UnloadParticle(const std::shared_ptr<ParticleInstance>& inst) {
    if (inst && sInstance)
        sInstance->UnloadParticle(*inst);
}

std::shared_ptr<ModifiedModelInstance> GraphicsCore::LoadModel(const std::string& path) {
    std::string fullPath;
    try {
        fullPath = FileUtil::GetFullPath(path);
        // Has to come before the model is loaded, so that the texture folder beside it is already
        // at the front of the search order.
        Graphics::setCurrentResourceDir(FileUtil::getDirName(fullPath));
    } catch (const std::invalid_argument&) {
        // An invalid path is treated like a missing model, so callers have one null result to
        // handle.
        return nullptr;
    }
    const std::shared_ptr<ModifiedModelData> definition = findModelDefinition(fullPath);
    if (!definition)
        return nullptr;

    // Loaded on first use and kept, so later models share the one shader.
    if (!mNoTexShader)
        mNoTexShader = Shader::load("map_notex");
    auto instance = std::make_shared<ModifiedModelInstance>(definition);
    // The loop ends at the first index for which getDrawInfo returns null. Records with nothing in
    // texture slot 0 get the shader for untextured surfaces.
    for (int i = 0; DrawInfo* record = instance->inst->getDrawInfo(i); ++i)
        if (!record->getTexture(0))
            record->setShader(mNoTexShader);
    return instance;
}

// Definitions are kept by full path, so different relative spellings that resolve to the same full
// path share one entry.
std::shared_ptr<ModifiedModelData> GraphicsCore::findModelDefinition(const std::string& fullPath) {
    if (const auto cached = mModelDictionary.find(fullPath); cached != mModelDictionary.end())
        return cached->second;
    std::shared_ptr<ModelData> model = ModelData::load(fullPath);
    if (!model->isFound())
        return nullptr;
    auto definition = std::make_shared<ModifiedModelData>();
    // The model is moved into the definition, so the local pointer must not be used after this
    // line.
    definition->init(std::move(model), fullPath);
    return mModelDictionary[fullPath] = definition;
}

void GraphicsCore::UnloadModel(ModifiedModelInstance& inst) {
    // Release comes first because the test below reads the refcount that remains afterwards.
    // inst.modifiedModel is still read after it.
    inst.Release();
    ModifiedModelData& definition = *inst.modifiedModel;
    if (definition.model->refcount > 0)
        return;
    // The instance is matched to its entry by the address of the definition, not by a path. The
    // entry has to go, or a later load would get a definition that has been released.
    std::erase_if(mModelDictionary, [&](const auto& entry) { return entry.second.get() == &definition; });
    definition.Release();
    definition.model->Release();
}

// The key is the path exactly as requested, so two spellings of one file make two definitions.
std::shared_ptr<ParticleInstance> GraphicsCore::LoadParticle(const std::string& path) {
    const auto cached = mParticleDictionary.find(path);
    const std::shared_ptr<ParticleRoot> definition =
        cached != mParticleDictionary.end() ? cached->second : ParticleRoot::load(path);
    if (!definition->exists())
        return nullptr;
    // Reached only for a definition that exists, so missing files are not cached. On a hit this
    // stores the same pointer again.
    mParticleDictionary[path] = definition;
    return std::make_shared<ParticleInstance>(definition);
}

// The definition leaves the cache with its last instance; until then other instances go on sharing
// it.
void GraphicsCore::UnloadParticle(ParticleInstance& inst) {
    inst.Release();
    if (inst.basedef->refcount == 0)
        std::erase_if(mParticleDictionary, [&](const auto& entry) { return entry.second == inst.basedef; });
}

} // namespace Tavek::Engine
