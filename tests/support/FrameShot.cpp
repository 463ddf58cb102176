/*
 * Reads a window's whole frame into a texture and, in the second form, also writes it to disk as a
 * PNG.
 */
#include "support/FrameShot.h"

#include "engine/window/WindowBackend.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

engine::Texture CaptureFrame(engine::WindowBackend& window) {
    std::optional<engine::Texture> shot = window.Capture(window.Frame().Whole());
    if (!shot) {
        ADD_FAILURE() << "the frame could not be captured";
        return engine::Texture(1, 1);
    }
    // The picture sits inside the optional, so without the move this return would ask for a copy
    // of it.
    return std::move(*shot);
}

engine::Texture CaptureFrame(engine::WindowBackend& window, const std::filesystem::path& png) {
    SCOPED_TRACE(png.string());
    engine::Texture shot = CaptureFrame(window);
    std::filesystem::create_directories(png.parent_path());
    // A failed save marks the test as failed but does not stop it, so the caller still gets the
    // picture.
    EXPECT_TRUE(shot.SavePng(png)) << png;
    return shot;
}

std::filesystem::path ScreenshotFile(std::string_view name) {
    return std::filesystem::path(TAGALONG_CHILD_DIR).parent_path() / "screenshots" /
           (std::string(name) + ".png");
}
