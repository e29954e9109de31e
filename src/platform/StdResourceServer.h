#pragma once

#include <string>

namespace SharpQor {

/// Where the graphics facade announces its shader and texture folders. The host finds assets by their whole name, so
/// there is nothing to keep.
class StdResourceServer {
public:
    void addShaderPath(const std::string& /*folder*/) {}
    void addTexturePath(const std::string& /*folder*/) {}
    void bringToFront(const std::string& /*folder*/) {}
    void Release() {}
};

} // namespace SharpQor
