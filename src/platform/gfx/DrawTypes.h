/*
 * Names the blend, comparison, stencil and culling modes that a draw record takes, each with a
 * fixed 32-bit value.
 */
#pragma once

#include <cstdint>

namespace SharpQorGfx {

enum class BLENDTYPE : int32_t { kOPAQUE = 0, kALPHA = 1, kADD = 2, kPREMULTIPLIED = 3 };
enum class FUNCTYPE : int32_t { kALWAYS = 0, kLEQUAL = 1, kPREMULTIPLIED = 2, kNEVER = 3, kEQUAL = 4 };
enum class STENCILOP : int32_t { kREPLACE = 0, kKEEP = 1, kINC = 2 };
enum class CULLTYPE : int32_t { kNONE = 0, kBACK = 1 };

} // namespace SharpQorGfx
