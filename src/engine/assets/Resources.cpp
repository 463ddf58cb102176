/*
 * Turns asset paths into files, and files into parsed JSON or textures kept in maps for later
 * calls. LoadJson and LoadTexture look in their map first, then ask FileOf, which checks the path
 * and tries the content root before the generated one. A bad path throws from either loader, but a
 * missing file is a ContentError for JSON and a log line with null for a picture.
 */
#include "engine/assets/Resources.h"

#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

std::filesystem::path RelativeFile(std::string_view assetPath, std::string_view extension) {
    if (!Resources::IsContentPath(assetPath)) {
        throw ContentError("asset path '" + std::string(assetPath) +
                           "' is not a path inside the content folder");
    }
    // The extension is appended as text, so a dot in the asset path survives: "Maps/Level.2" with
    // ".json" gives "Maps/Level.2.json", where replace_extension would drop the ".2".
    return std::filesystem::path{std::string(assetPath) + std::string(extension)};
}

// The text of a content file as JSON. A fault of the text is a ContentError naming the file
// and, when it lies in a field's value (a number too large for a double), that field.
json ParseContent(const std::string& text, std::string_view assetPath) {
    // Well-formed content parses at full speed; only a faulty text is parsed again, tracking the keys
    // that name where it lies.
    try {
        return json::parse(text);
    } catch (const json::exception&) {
    }
    // The key being read in each object or array open at the parser's position.
    std::vector<std::string> keys;
    // Each open object or array has one entry, empty until a key arrives; arrays get no keys, so
    // theirs stays empty. When {"A":[{"B":1e999}]} fails at the number, the entries are "A", ""
    // and "B".
    const json::parser_callback_t track = [&keys](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            keys.emplace_back();
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            keys.pop_back();
            break;
        case json::parse_event_t::key:
            keys.back() = parsed.get<std::string>();
            break;
        case json::parse_event_t::value:
            break;
        }
        // False would make the parser discard the value.
        return true;
    };
    try {
        return json::parse(text, track);
    } catch (const json::parse_error& e) {
        throw ContentError(Resources::DisplayName(assetPath) + ": JSON syntax error at byte " +
                           std::to_string(e.byte) + ": " + e.what());
    } catch (const json::exception& e) {
        // Searches from the innermost level outwards, skipping arrays: a bad number in
        // {"A":[1e999]} leaves "A" and "", and is reported as field 'A'.
        const auto key =
            std::find_if(keys.rbegin(), keys.rend(), [](const std::string& k) { return !k.empty(); });
        const std::string field = key == keys.rend() ? "" : ": field '" + *key + "'";
        throw ContentError(Resources::DisplayName(assetPath) + field + ": " + e.what());
    }
}

} // namespace

bool Resources::IsContentPath(std::string_view assetPath) {
    const std::filesystem::path relative{assetPath};
    // A rooted path must be refused because joining it to a folder can replace that folder. Parts
    // are compared whole, so "A/../B" is refused while "A..B" passes.
    return !assetPath.empty() && !relative.has_root_path() &&
           std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

// The picture cache reads the member m_generatedRoot, since the parameter has been moved from by
// then. This needs m_generatedRoot declared before m_pictures.
Resources::Resources(std::filesystem::path root, std::filesystem::path generatedRoot)
    : m_root(std::move(root)), m_generatedRoot(std::move(generatedRoot)),
      m_pictures(PictureCache::FolderIn(m_generatedRoot)) {}

Resources& Resources::Get() {
    return Engine::Current().GetResources();
}

std::string Resources::DisplayName(std::string_view assetPath) {
    return "content/" + std::string(assetPath) + ".json";
}

std::filesystem::path Resources::FileOf(std::string_view assetPath, std::string_view extension) const {
    const std::filesystem::path relative = RelativeFile(assetPath, extension);
    std::error_code error;
    for (const std::filesystem::path* root : {&m_root, &m_generatedRoot}) {
        // An empty root is skipped, as joining to it would search the working directory. With the
        // error code, a folder that cannot be examined counts as not having the file instead of
        // throwing.
        if (!root->empty() && std::filesystem::is_regular_file(*root / relative, error)) {
            return *root / relative;
        }
    }
    return {};
}

std::string Resources::SearchedFolders() const {
    std::string folders = "the content folder '" + m_root.string() + "'";
    if (!m_generatedRoot.empty()) {
        folders += " and the generated content folder '" + m_generatedRoot.string() + "'";
    }
    return folders;
}

bool Resources::Exists(std::string_view assetPath) const {
    return !FileOf(assetPath, ".json").empty();
}

const nlohmann::json& Resources::LoadJson(std::string_view assetPath) {
    if (const auto it = m_cache.find(assetPath); it != m_cache.end()) {
        return *it->second;
    }
    const std::filesystem::path file = FileOf(assetPath, ".json");
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
        throw ContentError(DisplayName(assetPath) + ": file is missing from " + SearchedFolders());
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = std::make_unique<nlohmann::json>(ParseContent(text.str(), assetPath));
    // Moving the pointer into the map leaves the JSON where it is, so this reference holds, also
    // as the map grows.
    const nlohmann::json& result = *parsed;
    m_cache.emplace(std::string(assetPath), std::move(parsed));
    return result;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view assetPath) {
    if (const auto it = m_textures.find(assetPath); it != m_textures.end()) {
        return it->second;
    }
    const std::filesystem::path file = FileOf(assetPath, ".png");
    if (file.empty()) {
        Log::Error("picture '" + std::string(assetPath) + ".png' is missing");
        return nullptr;
    }
    std::shared_ptr<Texture> texture = m_pictures.Load(file, assetPath);
    // A null is not kept, so the next call looks for the picture again.
    if (texture) {
        m_textures.emplace(std::string(assetPath), texture);
    }
    return texture;
}

} // namespace engine
