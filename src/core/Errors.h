#pragma once

#include <stdexcept>
#include <string>

namespace Tavek {

/// A read went past the last byte of its data.
class EndOfData : public std::runtime_error {
public:
    explicit EndOfData(const std::string& message = "Unexpected end of data.") : std::runtime_error(message) {}
};

/// The data is there but does not parse.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that the game names is not part of it.
class NotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tavek
