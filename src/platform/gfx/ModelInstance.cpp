/*
 * Puts one copy of a model into the scene and passes placement, visibility and tint on to its
 * renderers. The constructor obtains the node, counts itself on the shared template, then collects
 * renderers and clips, so both lists describe the tree as it was at creation. In each frame update
 * must come before draw, since update clears the tint that draw sets.
 */
#include "platform/gfx/ModelInstance.h"

#include <bit>

#include "host/scene/MeshRenderer.h"
#include "platform/GameLink.h"

namespace SharpQorGfx {

namespace Host = Tavek::Host;
using SharpQorMath::Matrix4;

namespace {

// A model without a template gets a bare node named by its path. An import scene prefers the
// object already placed there, and a new copy is the fallback.
Host::Node& findOrCreateObject(const ModelData& model) {
    if (!model.obj)
        return HostUtil::createObject(HostUtil::ParentType::TEMPLATE, model.path);
    if (Tavek::Engine::GameLink::current().isImportMapScene())
        if (Host::Node* placed = HostUtil::findPlacedModelObject(model.path))
            return *placed;
    return model.instantiate(HostUtil::ParentType::OBJECT);
}

} // namespace

// `instance` is declared before `mTemplate`, so it is built first, while `model` still holds its
// pointer. Swapping the declarations would dereference a moved-from pointer.
ModelInstance::ModelInstance(std::shared_ptr<ModelData> model)
    : instance(findOrCreateObject(*model)), mTemplate(std::move(model)) {
    ++mTemplate->refcount;
    for (Host::MeshRenderer* mesh : ModelData::meshList(mTemplate->obj.get())) {
        // The list ends at the first node without a mesh, and getMeshMaterialIndex answers 0 for
        // indexes beyond it.
        if (!mesh)
            break;
        materialIndexes.push_back(mTemplate->getMaterialIndex(mesh->material().name, 0));
    }
    findRenderers();
    findClips();
}

void ModelInstance::findRenderers() {
    for (Host::MeshRenderer* mesh : ModelData::meshList(instance.get()))
        mMeshes.emplace_back(mesh);
    // Renderers disabled at creation stay out of the list, so setVisibility(true) cannot bring
    // them back.
    for (Host::MeshRenderer* renderer : instance->getComponentsInChildren<Host::MeshRenderer>()) {
        if (renderer->enabled)
            mRenderers.emplace_back(renderer);
        else
            renderer->node().tag = "Finish";
    }
}

void ModelInstance::Release() {
    // The destructor calls this too, and a second pass would lower the count twice.
    if (std::exchange(mReleased, true))
        return;
    --mTemplate->refcount;
    HostUtil::destroyObject(instance);
}

DrawInfo* ModelInstance::getDrawInfo(int i) {
    if (const auto found = drawInfos.find(i); found != drawInfos.end())
        return &found->second;
    Host::MeshRenderer* mesh = getMesh(i);
    if (i > 0 && !mesh)
        return nullptr;
    // A map keeps its elements in place, so pointers handed out earlier survive new records.
    DrawInfo& record = drawInfos[i];
    record.indexCount = i;
    record.drawable = this;
    return &record;
}

int ModelInstance::getMeshMaterialIndex(int didx) const {
    return Tavek::isIndexOf(didx, materialIndexes) ? materialIndexes[didx] : 0;
}

Host::MeshRenderer* ModelInstance::getMesh(int idx) const {
    return Tavek::isIndexOf(idx, mMeshes) ? mMeshes[idx].get() : nullptr;
}

void ModelInstance::setL2W(const Matrix4& m) {
    if (instance)
        mTemplate->place(*instance, m);
}

Matrix4 ModelInstance::getNodeMatrix(std::string_view name) const {
    const Host::Node* node = instance ? instance->find(name) : nullptr;
    if (!node)
        return Matrix4::identity();
    auto matrix = std::bit_cast<Matrix4>(node->localToWorld().elements);
    // Map space mirrors x: a node at x 5 in the host is reported at -5.
    matrix.m30 = -matrix.m30;
    return matrix;
}

void ModelInstance::setVisibility(bool visible) {
    for (const auto& renderer : mRenderers)
        if (renderer)
            renderer->enabled = visible;
}

void ModelInstance::setBackground(bool background) {
    for (const auto& renderer : mRenderers)
        if (renderer)
            renderer->background = background;
}

void ModelInstance::update(float /*elapsed*/) {
    setBiasColor({0, 0, 0, 0});
}

void ModelInstance::draw(Render&) {
    if (drawInfos.empty())
        return;
    if (const DrawInfo& first = drawInfos.begin()->second; first.getBlend() == BLENDTYPE::kALPHA) {
        const Color tint = first.getColor();
        // Colour is weighted by alpha: red 0.8 at alpha 0.5 adds 0.4.
        setBiasColor({tint.a * tint.r, tint.a * tint.g, tint.a * tint.b, 0});
    }
}

void ModelInstance::setBiasColor(Host::Rgba color) {
    for (const auto& renderer : mRenderers)
        if (renderer && renderer->isSkinned())
            for (Host::Surface& surface : renderer->surfaces)
                surface.material.biasColor = color;
}

} // namespace SharpQorGfx
