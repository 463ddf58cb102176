// A setting of the player's environment the game cannot run with, such as a storage key of
// the wrong length. Thrown by whoever reads the setting; main stops the game with its
// message and exit status 2. The message never holds a secret setting's value.
#pragma once

#include <stdexcept>

namespace engine {

class SettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
