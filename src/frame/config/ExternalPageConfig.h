// The configuration asset "DataConfig/External Page Config": the addresses of the web pages
// the game opens in the browser, the store page where a player rates the game and the
// publisher's three contact pages of the settings screen. An empty address opens nothing.
// Loaded on first use and kept by the running game; the game service and the hub read it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class FieldReader;
}

class ExternalPageConfig {
public:
    static constexpr std::string_view AssetPath = "DataConfig/External Page Config";
    static constexpr std::size_t ContactPageCount = 3;

    // The running game's asset, loaded on first use. A missing or mistyped field stops
    // with an engine::ContentError naming the file and the field.
    static ExternalPageConfig* Instance();

    // "StorePage" (string), "ContactPages" (exactly three strings).
    void Load(const engine::FieldReader& fields);

    std::string StorePage;
    std::array<std::string, ContactPageCount> ContactPages;
};
