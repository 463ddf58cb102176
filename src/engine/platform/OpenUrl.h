// Opens a web address in the system's browser, for the game's links (privacy policy,
// store page). Only http and https addresses are handed on; anything else, the empty
// address included, is refused. For game code: it goes through the running engine's backend.
#pragma once

#include <string_view>

namespace engine {

// Whether the address was handed to the browser.
bool OpenURL(std::string_view url);

} // namespace engine
