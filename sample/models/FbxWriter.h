#pragma once

#include <span>
#include <string>

#include "sample/models/Model.h"

// Writes FBX 7.4 text. Assimp's exporter is not used, as it stamps the time into its files and keeps state between
// them, and the sample has to come out the same every time.
namespace Tavek::Sample::Fbx {

constexpr int framesBetweenClips = 2;

/// A model with the clips one after another as its only animation. It is skinned when it has joints.
std::string modelText(const Model& model, const std::string& name, std::span<const Clip> clips);
/// A model's skeleton alone, with one clip.
std::string motionText(const Model& model, const Clip& clip);

std::string materialName(const Material& material);
/// From the model's folder.
std::string texturePath(const std::string& modelName, const Material& material);

} // namespace Tavek::Sample::Fbx
