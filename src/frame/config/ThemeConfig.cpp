/*
 * Reads the theme groups from a configuration node and checks each value on the way, so bad
 * content is reported at load time. ThemeConfig::Load makes one new element per entry and has it
 * fill itself. The element takes simple fields straight from the reader and its paths, colours and
 * materials through the helpers below. Last it compares its list lengths with the ListNeeds table,
 * which works only once Name and every list are filled. Materials and their textures are made
 * during this load.
 */
#include "frame/config/ThemeConfig.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "frame/GlobalStringConst.h"
#include "frame/types/ThemeType.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Relies on ThemeCount being the number of themes: when it grows, every row below asks for more
// entries and the configuration must supply them.
constexpr std::size_t IslandCount = static_cast<std::size_t>(ThemeType::ThemeCount);

// The order must match FieldNames, which is indexed by these values.
enum class ListField { NameList, MaterialList, TextureList, Prefab, Color };

// How many entries a group of this name needs in one of its lists.
struct ListNeed {
    std::string_view Name;
    ListField Field;
    std::size_t Count;
};

// One row per list, so a name may stand here twice: "bull" needs both prefabs and colours. The
// counts are minimums, longer lists pass, and a name without a row is not checked. With 4 islands,
// "characterDropWaterEffect" would need 12 colours and "splashEffect" 8.
constexpr auto ListNeeds = std::to_array<ListNeed>({
    {"ground_center", ListField::TextureList, IslandCount},
    {"ground_left", ListField::Prefab, IslandCount},
    {"ground_right", ListField::Prefab, IslandCount},
    {"chomper", ListField::Prefab, IslandCount},
    {"water_below", ListField::MaterialList, IslandCount},
    {"water_above", ListField::MaterialList, IslandCount},
    {"tree_0", ListField::Prefab, IslandCount},
    {"tree_1", ListField::Prefab, IslandCount},
    {"tree_2", ListField::Prefab, IslandCount},
    {"tree_3", ListField::Prefab, IslandCount},
    {"volcano", ListField::Prefab, IslandCount},
    {"bullet", ListField::Prefab, IslandCount},
    {"specialItem", ListField::Prefab, IslandCount},
    {"bulletHitEffect", ListField::Prefab, IslandCount},
    {"magma", ListField::Prefab, IslandCount},
    {"egg", ListField::Prefab, IslandCount},
    {"weather", ListField::Prefab, IslandCount},
    {"rockDeadEffectX", ListField::Color, IslandCount},
    {"rockDeadEffectL", ListField::Color, IslandCount},
    {"rockDeadEffectM", ListField::Color, IslandCount},
    {"rockDeadEffectS", ListField::Color, IslandCount},
    {"mammoth", ListField::Color, IslandCount},
    {"bull", ListField::Prefab, IslandCount},
    {"bull", ListField::Color, IslandCount},
    {"tomb", ListField::Color, IslandCount},
    {"bigBuffEffect", ListField::Color, IslandCount},
    {"rock_obstacle", ListField::NameList, 1},
    {"characterDropWaterEffect", ListField::Color, 3 * IslandCount},
    {"splashEffect", ListField::Color, 2 * IslandCount},
});

// Spelled like the configuration keys, so that a failure names the list as the content has it.
constexpr std::array<std::string_view, 5> FieldNames = {"NameList", "MaterialList", "TextureList", "Prefab",
                                                        "Color"};

std::size_t CountOf(const ThemeElementConfig& config, ListField field) {
    switch (field) {
    case ListField::NameList:
        return config.NameList.size();
    case ListField::MaterialList:
        return config.MaterialList.size();
    case ListField::TextureList:
        return config.TextureList.size();
    case ListField::Prefab:
        return config.Prefab.size();
    case ListField::Color:
        return config.Color.size();
    }
    return 0;
}

// A missing key gives an empty list and passes here; whether the group can do without it is
// settled later by the ListNeeds check.
std::vector<std::string> AssetPaths(const engine::FieldReader& fields, std::string_view key) {
    std::vector<std::string> paths = fields.GetOr<std::vector<std::string>>(key, {});
    for (const std::string& path : paths) {
        if (!engine::Resources::IsContentPath(path)) {
            fields.Fail(key, "must hold paths inside the content folder, not '" + path + "'");
        }
    }
    return paths;
}

// A colour of the Color list: three or four numbers from 0 to 1 (alpha 1 when left out).
glm::vec4 ColorEntry(const engine::FieldReader& fields, const nlohmann::json& entry, std::size_t index) {
    const std::string problem =
        "entry " + std::to_string(index) + " must be [r, g, b] or [r, g, b, a] with parts from 0 to 1";
    // The upper limit also keeps the loop's index within the four parts of the vector.
    if (!entry.is_array() || entry.size() < 3 || entry.size() > 4) {
        fields.Fail("Color", problem);
    }
    // Starting from 1 in every part gives a three-number entry its alpha: [0.5, 0.2, 0] becomes
    // (0.5, 0.2, 0, 1).
    glm::vec4 color{1.0f};
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // The type is tested first because reading a string as a number would throw the JSON
        // library's own error instead of this message. The negated range test also turns down NaN,
        // for which both comparisons are false.
        if (!entry[i].is_number() || !(entry[i].get<double>() >= 0.0 && entry[i].get<double>() <= 1.0)) {
            fields.Fail("Color", problem);
        }
        color[static_cast<int>(i)] = entry[i].get<float>();
    }
    return color;
}

std::vector<glm::vec4> Colors(const engine::FieldReader& fields) {
    std::vector<glm::vec4> colors;
    if (!fields.Has("Color")) {
        return colors;
    }
    const nlohmann::json& list = fields.Node().at("Color");
    if (!list.is_array()) {
        fields.Fail("Color", "must be an array of colours");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        colors.push_back(ColorEntry(fields, list[i], i));
    }
    return colors;
}

// The range test runs on the fallback too, so a material default outside 0 to 1 would fail under
// this key even when the field is left out.
glm::vec4 MaterialColor(const engine::FieldReader& fields, std::string_view key, const glm::vec4& fallback) {
    const glm::vec4 color = fields.GetOr<glm::vec4>(key, fallback);
    for (int i = 0; i < 4; ++i) {
        if (!(color[i] >= 0.0f && color[i] <= 1.0f)) {
            fields.Fail(key, "must hold parts from 0 to 1");
        }
    }
    return color;
}

std::shared_ptr<engine::Material> MaterialEntry(const engine::FieldReader& fields) {
    // Serves only as the source of fallback colours, so a field left out keeps the material's own
    // default.
    const engine::Material defaults;
    auto material = std::make_shared<engine::Material>(MaterialColor(fields, "Color", defaults.Color()));
    material->SetColor("_RimColor", MaterialColor(fields, "RimColor", defaults.RimColor()));
    material->SetColor("_TintColor", MaterialColor(fields, "TintColor", defaults.TintColor()));
    if (fields.Has("Texture")) {
        const std::string texture = fields.Get<std::string>("Texture");
        // Checked before the load, so that a path outside the content folder never reaches the
        // texture loader.
        if (!engine::Resources::IsContentPath(texture)) {
            fields.Fail("Texture", "must be a path inside the content folder, not '" + texture + "'");
        }
        material->SetMainTexture(engine::Resources::Get().LoadTexture(texture));
    }
    return material;
}

} // namespace

void ThemeElementConfig::Load(const engine::FieldReader& fields) {
    Name = fields.Get<std::string>("Name");
    if (Name.empty()) {
        fields.Fail("Name", "must not be empty");
    }
    // The result is cast with no further check, so ObjectTypeStr and ObjectType have to agree.
    Type = static_cast<ObjectType>(fields.GetEnum("Type", GlobalStringConst::ObjectTypeStr));
    NameList = fields.GetOr<std::vector<std::string>>("NameList", {});
    // Materials are appended while the other lists are replaced, so Load expects a fresh element,
    // as ThemeConfig::Load gives it.
    for (const engine::FieldReader& entry : fields.Elements("MaterialList")) {
        MaterialList.push_back(MaterialEntry(entry));
    }
    TextureList = AssetPaths(fields, "TextureList");
    Prefab = AssetPaths(fields, "Prefab");
    Color = Colors(fields);
    // Goes through the whole table because one name can have several rows. With 4 islands, a
    // "bull" with 4 prefabs and 3 colours passes its first row and fails its second: needs 4
    // entries, has 3.
    for (const ListNeed& need : ListNeeds) {
        const std::size_t count = CountOf(*this, need.Field);
        if (need.Name == Name && count < need.Count) {
            fields.Fail(FieldNames[static_cast<std::size_t>(need.Field)],
                        "of '" + Name + "' needs " + std::to_string(need.Count) + " entries, has " +
                            std::to_string(count));
        }
    }
}

void ThemeConfig::Load(const engine::FieldReader& fields) {
    // Loading again replaces the groups instead of adding to them.
    ChangeObjectList.clear();
    for (const engine::FieldReader& entry : fields.Elements("ChangeObjectList")) {
        ChangeObjectList.emplace_back().Load(entry);
    }
    if (ChangeObjectList.empty()) {
        fields.Fail("ChangeObjectList", "must list the groups that an island's theme re-skins");
    }
}
