#include "host/scene/import/MaterialImport.h"

#include <algorithm>

#include "host/render/Texture.h"

namespace Tavek::Host::Import {
namespace {

std::shared_ptr<Texture> findTexture(const aiScene& scene, const ModelSource& source, const aiString& name) {
    // A height of 0 marks an image file, whose length is the width.
    const aiTexture* embedded = scene.GetEmbeddedTexture(name.C_Str());
    if (embedded && embedded->mHeight == 0)
        if (auto texture = Texture::decode({reinterpret_cast<const uint8_t*>(embedded->pcData), embedded->mWidth}))
            return texture;
    return source.loadTexture ? source.loadTexture(name.C_Str()) : nullptr;
}

/// A texture that is see-through over most of what it shows is glass or smoke; any other alpha marks holes.
Material::Blend blendOf(const Texture& texture) {
    const std::span<const Color> pixels = texture.pixels();
    const auto solid = std::ranges::count(pixels, 255, &Color::a), clear = std::ranges::count(pixels, 0, &Color::a);
    if (solid == std::ssize(pixels))
        return Material::Blend::Opaque;
    return std::ssize(pixels) - solid - clear > solid ? Material::Blend::Alpha : Material::Blend::Cutout;
}

Material importMaterial(const aiMaterial& from, const aiScene& scene, const ModelSource& source) {
    Material material{.name = from.GetName().C_Str(), .repeatTexture = true};
    if (aiColor3D color; from.Get(AI_MATKEY_COLOR_DIFFUSE, color) == AI_SUCCESS)
        material.color = {color.r, color.g, color.b, 1};
    if (int twoSided = 0; from.Get(AI_MATKEY_TWOSIDED, twoSided) == AI_SUCCESS)
        material.twoSided = twoSided != 0;
    if (aiString name; from.GetTexture(aiTextureType_DIFFUSE, 0, &name) == AI_SUCCESS)
        material.texture = findTexture(scene, source, name);
    if (material.texture)
        material.blend = blendOf(*material.texture);

    // Some exporters write an opacity of 0 for solid materials.
    if (float opacity = 1; from.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && opacity > 0 && opacity < 1) {
        material.color.a = opacity;
        material.blend = Material::Blend::Alpha;
    }
    return material;
}

} // namespace

std::vector<Material> importMaterials(const aiScene& scene, const ModelSource& source) {
    std::vector<Material> materials;
    for (const aiMaterial* material : std::span(scene.mMaterials, scene.mNumMaterials))
        materials.push_back(importMaterial(*material, scene, source));
    return materials;
}

} // namespace Tavek::Host::Import
