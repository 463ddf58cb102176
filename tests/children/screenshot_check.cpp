// A child program for the real-window test: checks that a screenshot shows, in its
// centre, the background colour of the camera in a scene file.
//   screenshot_check <png> <scene.json>   exits 0 when the centre pixel is within 2 of
//                                         the colour in each channel, else prints why and exits 1
#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

// The BackgroundColor of the first Camera component of an active object, depth first.
std::optional<nlohmann::json> CameraBackground(const nlohmann::json& objects) {
    for (const nlohmann::json& object : objects) {
        if (!object.value("Active", true)) {
            continue;
        }
        for (const nlohmann::json& component : object.value("Components", nlohmann::json::array())) {
            if (component.at("Type") == "Camera") {
                return component.at("BackgroundColor");
            }
        }
        if (std::optional<nlohmann::json> found =
                CameraBackground(object.value("Children", nlohmann::json::array()))) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot_check <png> <scene.json>\n");
        return 64;
    }
    std::ifstream in(argv[2]);
    const std::optional<nlohmann::json> background =
        CameraBackground(nlohmann::json::parse(in).at("Objects"));
    if (!background) {
        std::fprintf(stderr, "%s has no camera\n", argv[2]);
        return 1;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int x = image->w / 2;
    const int y = image->h / 2;
    const auto* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    int status = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int expected = static_cast<int>(std::lround(background->at(channel).get<double>() * 255.0));
        if (std::abs(pixel[channel] - expected) > 2) {
            std::fprintf(stderr, "centre pixel (%d, %d) channel %d is %d, the camera's background %d\n", x, y,
                         channel, pixel[channel], expected);
            status = 1;
        }
    }
    SDL_FreeSurface(image);
    IMG_Quit();
    return status;
}
