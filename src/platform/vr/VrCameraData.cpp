/*
 * Turns stepped indices for turn, distance and height into one offset and one angle. Steps and
 * calibration end in UpdateInfo, which works both out afresh; SetupParam and SetOutOffsetPos only
 * store values, which take effect at the next UpdateInfo.
 */
#include "platform/vr/VrCameraData.h"

#include <algorithm>

#include "platform/vr/Func.h"

namespace Tavek::Engine {

void VrCameraData::SetupParam(ParamType type, int index, int indexNum, bool bLoop, float offset, float interval) {
    m_ParamData.at(numberOf(type)) = {index, indexNum, bLoop, offset, interval};
}

void VrCameraData::AdjustIndex(ParamType type) {
    ParamData& param = m_ParamData.at(numberOf(type));
    // With 8 positions `last` is 7: index 8 becomes 0 in a loop and 7 otherwise. An overshoot of
    // any size lands on an end, not on a remainder.
    const int32_t last = std::max(param.m_IndexNum - 1, 0);
    if (param.m_Index < 0)
        param.m_Index = param.m_bLoop ? last : 0;
    else if (param.m_Index > last)
        param.m_Index = param.m_bLoop ? 0 : last;
}

float VrCameraData::GetParam(ParamType type) const {
    const ParamData& param = m_ParamData.at(numberOf(type));
    // The turn ignores offset and interval: 8 positions at index 3 give 360 / 8 * 3 = 135 degrees.
    if (type == ParamType::RotateY)
        return toRadians(static_cast<float>(Wrapping::divide(360, param.m_IndexNum) * param.m_Index));
    return param.m_ValueOffset + param.m_ValueInterval * static_cast<float>(param.m_Index);
}

void VrCameraData::UpdateInfo(Mode mode) {
    if (mode != Mode::UNKNOWN)
        m_CameraCtrlMode = mode;

    m_CombinedOffsetPos = m_CameraCtrlMode == Mode::VIEW ? -m_SaveHmdPos : Vector3{};
    m_CombinedOffsetRotateY = 0;
    if (m_CameraCtrlMode != Mode::NORMAL)
        return;

    for (const ParamType type : {ParamType::RotateY, ParamType::Distance, ParamType::Height})
        AdjustIndex(type);
    m_CombinedOffsetRotateY = GetParam(ParamType::RotateY);
    // Angle 0 points along +Z and 90 degrees along +X, so distance 2 and height 1 at 90 degrees
    // give (2, 1, 0) before the outer offset.
    const Vector3 heading(std::sin(double{m_CombinedOffsetRotateY}), 0, std::cos(double{m_CombinedOffsetRotateY}));
    m_CombinedOffsetPos =
        heading * GetParam(ParamType::Distance) + Vector3(0, GetParam(ParamType::Height), 0) + m_OutOffsetPos;
}

SharpQorMath::Matrix4 VrCameraData::GetCombinedOffsetRotateMatrix() const {
    return SharpQorMath::Matrix4::rotateY(m_CombinedOffsetRotateY);
}

void VrCameraData::Calibration() {
    if (m_CameraCtrlMode == Mode::NORMAL)
        return;
    m_SaveHmdPos = SharpQorVr::Func::GetHmdPosePos();
    UpdateInfo(Mode::UNKNOWN);
}

void VrCameraData::step(ParamType type, int diff) {
    if (m_CameraCtrlMode != Mode::NORMAL)
        return;
    m_ParamData.at(numberOf(type)).m_Index += diff;
    UpdateInfo(Mode::UNKNOWN);
}

} // namespace Tavek::Engine
