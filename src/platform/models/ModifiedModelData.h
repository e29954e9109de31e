#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Matrix4.h"

namespace SharpQorGfx {
class DrawInfo;
class ModelData;
class StaticModelBatcher;
} // namespace SharpQorGfx

namespace Tavek::Engine {

struct DefinitionLine;

/// A model together with what its definition file (".def") says: motions, shaders and texture animation.
/// The model cache and the model's instances share it.
class ModifiedModelData {
public:
    /// Materials beyond this many have no texture animation.
    static constexpr int32_t MAX_MATERIAL = 32;

    enum class DEFREADMODE : int32_t { kNONE, kANIM, kMTL, kPREVIEW };

    struct MotionInfo {
        std::string name;
        int32_t start = 0;
        int32_t end = 0;
        bool loop = false;

        bool operator==(const MotionInfo&) const = default;
    };

    /// A material's texture steps through the cells of a grid or, without frames, scrolls.
    struct TextureAnimation {
        /// In texture widths and heights a second.
        float uspeed = 0;
        float vspeed = 0;
        int32_t stopanimU = 0;
        int32_t stopanimV = 0;
        int32_t stopanimFrames = 0;
        /// Seconds a cell.
        float stopanimInterval = 0;
    };

    /// Takes the model and reads the definition file beside `path`, if there is one.
    void init(std::shared_ptr<SharpQorGfx::ModelData> mdl, const std::string& path);
    /// Whether a definition file asks for work in every frame.
    static bool lightParseDef(const std::string& defpath);

    void createBacher();
    void setBacherMaxCount(int count);
    void Release();

    /// Gives a draw record the shader and the depth writing of its material.
    void applyMaterial(SharpQorGfx::DrawInfo& record, int32_t material) const;

    /// By material index.
    std::array<TextureAnimation, MAX_MATERIAL> textureAnimations;
    std::vector<MotionInfo> motions;
    std::shared_ptr<SharpQorGfx::ModelData> model;
    std::shared_ptr<SharpQorGfx::StaticModelBatcher> batcher;
    std::map<int32_t, std::string> shader;
    std::map<int32_t, bool> depthWrite;
    /// The map counts its placed copies here.
    int32_t userCount = 0;
    /// How the authoring tool shows the model.
    SharpQorMath::Matrix4 previewMatrix = SharpQorMath::Matrix4::identity();

private:
    void readMaterialLine(const DefinitionLine& line, const std::string& name, int32_t material);
    void readPreviewLine(const DefinitionLine& line);
};

} // namespace Tavek::Engine
