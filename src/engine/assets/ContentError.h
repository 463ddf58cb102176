// The failure of shipped content: a missing file, broken JSON, a missing or mistyped
// field. Its message names the file and the field; the game stops with it.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
