// Captures the whole frame a window shows, for the tests that look at what was drawn. A
// frame that cannot be read fails the test and gives a one-pixel picture, so that no
// caller reads a missing one.
#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace engine {
class WindowBackend;
}

engine::Texture CaptureFrame(engine::WindowBackend& window);
// The same, also saved as that PNG file (its folder made when missing).
engine::Texture CaptureFrame(engine::WindowBackend& window, const std::filesystem::path& png);
