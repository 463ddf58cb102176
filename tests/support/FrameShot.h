// Captures the whole frame a window shows, for the tests that look at what was drawn. A
// frame that cannot be read fails the test and gives a one-pixel picture, so that no
// caller reads a missing one.
#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <string_view>

namespace engine {
class WindowBackend;
}

engine::Texture CaptureFrame(engine::WindowBackend& window);
// The same, also saved as that PNG file (its folder made when missing).
engine::Texture CaptureFrame(engine::WindowBackend& window, const std::filesystem::path& png);
// Where the tests keep the screenshots a person opens: screenshots/<name>.png in the build folder.
std::filesystem::path ScreenshotFile(std::string_view name);
