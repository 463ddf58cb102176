/*
 * Reads a generated atlas table from JSON into plain structs and loads generated pictures, so
 * tests can look at their content. ReadAtlasTable checks each field through ReadInt and
 * ReadString, and the first bad one throws, so a caller gets a complete table or none. ReadPicture
 * leaves loading to the engine.
 */
#include "support/AtlasTable.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The last argument is only the start of the error text, so sprite fields can pass a longer one
// than the file name. A number written as 3.0 is refused, because JSON keeps it as a float.
int ReadInt(const nlohmann::json& object, const char* field, const std::string& file) {
    const auto found = object.find(field);
    if (found == object.end() || !found->is_number_integer()) {
        throw std::runtime_error(file + ": field " + field + " is missing or not an integer");
    }
    return found->get<int>();
}

std::string ReadString(const nlohmann::json& object, const char* field, const std::string& file) {
    const auto found = object.find(field);
    if (found == object.end() || !found->is_string()) {
        throw std::runtime_error(file + ": field " + field + " is missing or not a string");
    }
    return found->get<std::string>();
}

} // namespace

// Searches in file order, so the first of two equal names wins. The pointer leads into Sprites and
// ends with the table or with a change to that list.
const AtlasSprite* AtlasTable::Find(std::string_view name) const {
    const auto found =
        std::find_if(Sprites.begin(), Sprites.end(), [&](const AtlasSprite& s) { return s.Name == name; });
    return found == Sprites.end() ? nullptr : &*found;
}

std::filesystem::path GeneratedDir() {
    return TAGALONG_GENERATED_DIR;
}

AtlasTable ReadAtlasTable(const std::filesystem::path& root, std::string_view name) {
    const std::filesystem::path path = root / "Atlas" / (std::string(name) + ".json");
    const std::string file = path.string();
    std::ifstream stream(path);
    if (!stream) {
        throw std::runtime_error(file + ": cannot be opened");
    }
    // With exceptions off, broken JSON comes back as a discarded value, so it gets an error that
    // names the file like the others.
    const nlohmann::json json = nlohmann::json::parse(stream, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error(file + ": not a JSON object");
    }
    AtlasTable table;
    table.Texture = ReadString(json, "Texture", file);
    table.Width = ReadInt(json, "Width", file);
    table.Height = ReadInt(json, "Height", file);
    const auto sprites = json.find("Sprites");
    if (sprites == json.end() || !sprites->is_array()) {
        throw std::runtime_error(file + ": field Sprites is missing or not a list");
    }
    for (const nlohmann::json& entry : *sprites) {
        AtlasSprite sprite;
        sprite.Name = ReadString(entry, "Name", file);
        const std::string where = file + " sprite " + sprite.Name;
        sprite.X = ReadInt(entry, "X", where);
        sprite.Y = ReadInt(entry, "Y", where);
        sprite.Width = ReadInt(entry, "Width", where);
        sprite.Height = ReadInt(entry, "Height", where);
        const auto border = entry.find("Border");
        // The length is checked before the elements are read, so the loop below can index 0 to 3.
        if (border == entry.end() || !border->is_array() || border->size() != 4) {
            throw std::runtime_error(where + ": field Border is not four integers");
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(*border)[i].is_number_integer()) {
                throw std::runtime_error(where + ": field Border is not four integers");
            }
            sprite.Border[i] = (*border)[i].get<int>();
        }
        table.Sprites.push_back(std::move(sprite));
    }
    return table;
}

std::shared_ptr<engine::Texture> ReadPicture(const std::filesystem::path& root,
                                             std::string_view relativePath) {
    return engine::Texture::Load(root / relativePath);
}
