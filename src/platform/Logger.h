#pragma once

#include <cstdint>
#include <string_view>

namespace SharpQorBase {

/// The base of a receiver for the platform's messages. This platform sends none.
class Logger {
public:
    virtual ~Logger() = default;

    virtual void output(uint32_t /*type*/, std::string_view /*msg*/) {}
    void Release() {}
};

} // namespace SharpQorBase
