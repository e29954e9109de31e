#pragma once

#include <array>
#include <cstdint>

#include "core/Geometry.h"
#include "database/Forward.h"
#include "database/rom/Map.h"
#include "platform/math/Matrix4.h"

namespace Tavek::Engine {

/// The VR camera rig of one scene, which owns it. In the NORMAL mode it is stepped around a followed point; in the
/// VIEW mode it stands at a calibrated head position.
class VrCameraData {
public:
    using Mode = Rom::Map::CameraControlMode;
    enum class ParamType : int32_t { Unknown = -1, RotateY, Distance, Height, Num };

    void SetupParam(ParamType type, int index, int indexNum, bool bLoop, float offset, float interval);
    /// Works out the combined offset. UNKNOWN keeps the mode.
    void UpdateInfo(Mode mode);
    void AdjustIndex(ParamType type);
    /// RotateY is in radians.
    float GetParam(ParamType type) const;
    /// Makes the head's position the origin, unless the rig is stepped.
    void Calibration();

    void ChangeRotateY(int diff) { step(ParamType::RotateY, diff); }
    void ChangeDistance(int diff) { step(ParamType::Distance, diff); }
    void ChangeHeight(int diff) { step(ParamType::Height, diff); }

    /// The scale of the miniature view, by which scenes multiply the head's position.
    float GetHakoniwaScale() const { return m_HakoniwaScale; }
    void SetHakoniwaScale(float scale) { m_HakoniwaScale = scale; }
    Vector3 GetOutOffsetPos() const { return m_OutOffsetPos; }
    void SetOutOffsetPos(float x, float y, float z) { m_OutOffsetPos = {x, y, z}; }
    Vector3 GetCombinedOffsetPos() const { return m_CombinedOffsetPos; }
    float GetCombinedOffsetRotateY() const { return m_CombinedOffsetRotateY; }
    SharpQorMath::Matrix4 GetCombinedOffsetRotateMatrix() const;

    /// The eye and its up direction, as the scene's camera last set them.
    Vector3 m_CameraPos;
    Vector3 m_UpVec;

private:
    struct ParamData {
        int32_t m_Index = 0;
        int32_t m_IndexNum = 0;
        bool m_bLoop = false;
        float m_ValueOffset = 0;
        float m_ValueInterval = 0;
    };

    void step(ParamType type, int diff);

    std::array<ParamData, numberOf(ParamType::Num)> m_ParamData;
    Vector3 m_SaveHmdPos;
    Vector3 m_OutOffsetPos;
    Vector3 m_CombinedOffsetPos;
    float m_CombinedOffsetRotateY = 0;
    float m_HakoniwaScale = 1;
    Mode m_CameraCtrlMode = Mode::UNKNOWN;
};

} // namespace Tavek::Engine
