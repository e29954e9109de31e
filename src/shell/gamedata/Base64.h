#pragma once

#include <string>
#include <string_view>

#include "core/Bytes.h"

/// The standard alphabet with "=" padding and no line breaks.
namespace Tavek::Base64 {

std::string encode(ByteView bytes);
/// Throws FormatError.
Bytes decode(std::string_view text);

} // namespace Tavek::Base64
