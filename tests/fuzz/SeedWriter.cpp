// Writes the seeds of the fuzz targets that read a part of a shipped file: each section of
// the global configuration, the pool record of the run and tutorial scenes and every screen
// layout of the start-up scene, as {"Type", "Layout"}.
// Usage: fuzz_seed_writer <content dir> <seeds dir>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A file that can't be opened throws here and malformed JSON throws inside parse(). Both derive
// from std::exception, so main reports either one and exits with 1.
json Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return json::parse(in);
}

// Missing parent folders are made first, and an existing file is replaced. The one check after the
// write covers a failed open too, since output to a stream that did not open leaves it failed.
void Write(const fs::path& file, const json& tree) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << tree.dump(1) << '\n';
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The list `key` of `object`, in place (value() would hand back a copy); empty when absent.
const json& ListOf(const json& object, const char* key) {
    // Static, because the function returns a reference: a local empty list would be gone before
    // the caller's loop reads it.
    static const json none = json::array();
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

// Depth first: an object's own components are tried before its children, and the first match wins.
// The pointer leads into the caller's tree, so that tree must outlive it; null means no match at
// any depth.
const json* FindComponent(const json& object, const std::string& type) {
    for (const json& component : ListOf(object, "Components")) {
        if (component.value("Type", "") == type) {
            return &component;
        }
    }
    for (const json& child : ListOf(object, "Children")) {
        if (const json* found = FindComponent(child, type)) {
            return found;
        }
    }
    return nullptr;
}

// The second pointer is the root object whose subtree holds the component, not necessarily the
// object that carries it. Both point into `scene`.
std::pair<const json*, const json*> FindComponentAndObject(const json& scene, const std::string& type) {
    for (const json& object : scene.at("Objects")) {
        if (const json* found = FindComponent(object, type)) {
            return {found, &object};
        }
    }
    throw std::runtime_error("no " + type + " in a shipped scene");
}

// The object at the path of names below `object`.
const json& Below(const json& object, const std::string& path) {
    // The first name is a child of `object`, not `object` itself. For "A/B", the first pass takes
    // "A" (slash 1) and moves start to 2; the second finds no slash, takes "B" up to the end and
    // leaves start at 4, which ends the loop. An empty path gives `object` back.
    const json* at = &object;
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        const json* next = nullptr;
        for (const json& child : ListOf(*at, "Children")) {
            if (child.value("Name", "") == name) {
                next = &child;
            }
        }
        if (!next) {
            throw std::runtime_error("no layout at " + path);
        }
        at = next;
        start = slash + 1;
    }
    return *at;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 on any exception and 0 once every seed is written.
// Seeds written before a failure stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seed_writer <content dir> <seeds dir>\n";
        return 2;
    }
    try {
        const fs::path content = argv[1];
        const fs::path seeds = argv[2];
        const json global = Read(content / "DataConfig" / "Game Global Config.json");
        // These keys must match the content file's spelling letter for letter, as at() throws on a
        // missing one.
        Write(seeds / "camera" / "shipped.json", global.at("GloablCameraConfig"));
        Write(seeds / "character" / "shipped.json", global.at("GlobalCharacterConfig"));
        Write(seeds / "input" / "shipped.json", global.at("GlobalInputConfig"));
        Write(seeds / "theme" / "shipped.json", global.at("GlobalThemeConfig"));
        for (const char* scene : {"RunScene", "TutorialScene"}) {
            const json tree = Read(content / "Scenes" / (std::string(scene) + ".json"));
            Write(seeds / "pool" / (std::string(scene) + ".json"),
                  FindComponentAndObject(tree, "PoolManager").first->at("Config"));
        }
        const json startUp = Read(content / "Scenes" / "AppLoaddingScene.json");
        // Both pointers lead into `startUp`, which therefore has to stay alive through the loop.
        const auto [manager, object] = FindComponentAndObject(startUp, "UiManager");
        for (const json& layer : manager->at("Config").at("LayerList")) {
            const json& type = layer.at("Type");
            // The type's name becomes both the seed's file name and its "Type" value, so a layer
            // without a textual type gets no seed.
            if (!type.is_string()) {
                continue;
            }
            const std::string name = type.get<std::string>();
            Write(
                seeds / "layout" / (name + ".json"),
                {{"Type", name}, {"Layout", Below(*object, layer.at("LayerTransform").get<std::string>())}});
        }
    } catch (const std::exception& e) {
        std::cerr << "fuzz_seed_writer: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
