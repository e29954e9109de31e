#pragma once

#include <memory>
#include <string_view>

namespace SharpQorGfx {

/// Stands for a shader that the game names. The host picks its own shaders, so the handle holds nothing.
class Shader {
public:
    static std::shared_ptr<Shader> load(std::string_view /*name*/) { return std::make_shared<Shader>(); }
    void Release() {}
};

} // namespace SharpQorGfx
