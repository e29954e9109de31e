#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/math/Matrix4.h"

namespace SharpQorVr {

enum class EyeType : int32_t { Left, Right };

/// The head-mounted display. The host has none, so it is never ready and the head rests at the origin.
class Func {
public:
    using Matrix4 = SharpQorMath::Matrix4;
    using Vector3 = SharpQorMath::Vector3;

    static bool IsReady() { return false; }
    static Vector3 GetHmdPosePos() { return {}; }
    static Matrix4 GetHmdPoseRotateMatrix() { return Matrix4::identity(); }
    static Vector3 GetHmdPoseDirection() { return {}; }
    static float GetHmdRotateY() { return 0; }
    static Matrix4 GetProjectionMatrix(EyeType) { return Matrix4::identity(); }
    static Matrix4 GetViewMatrix(EyeType, Vector3 /*up*/, Vector3 /*cameraPosition*/, const Matrix4&) {
        throw std::logic_error("there is no head-mounted display to give a view");
    }
};

} // namespace SharpQorVr
