// Reads the fields of one JSON object of shipped content, with the context (file,
// object, component, field path) that every error message names. Used by component
// Load functions, configuration assets and the scene builder. A reader keeps only its own
// part of the context and a link to its parent's, so deep trees cost no copies of paths.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader {
public:
    FieldReader(const nlohmann::json& node, std::string context);
    // A reader of `node` whose context is that of `outer` followed by `more` (" object 'Hero'").
    FieldReader(const nlohmann::json& node, const FieldReader& outer, std::string more);

    bool Has(std::string_view key) const;
    // A required field: a missing or mistyped one, or a number that does not fit the type,
    // stops with a ContentError naming it.
    template <class T>
    T Get(std::string_view key) const;
    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    // An enumeration written by number or by one of its names (index = value).
    int GetEnum(std::string_view key, std::span<const std::string_view> names) const;

    FieldReader Child(std::string_view key) const;
    // The elements of an array of objects; an absent key gives none.
    std::vector<FieldReader> Elements(std::string_view key) const;

    const nlohmann::json& Node() const { return m_node; }
    // The whole context, made on each call (for error messages and for bindings that keep it).
    std::string Context() const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    struct ContextPart {
        std::shared_ptr<const ContextPart> Outer;
        std::string Text;
    };

    FieldReader(const nlohmann::json& node, std::shared_ptr<const ContextPart> context);
    const nlohmann::json& Field(std::string_view key) const;
    template <int N>
    glm::vec<N, float> Vector(std::string_view key) const;

    const nlohmann::json& m_node;
    std::shared_ptr<const ContextPart> m_context;
};

template <>
int FieldReader::Get<int>(std::string_view key) const;
template <>
std::int64_t FieldReader::Get<std::int64_t>(std::string_view key) const;
template <>
float FieldReader::Get<float>(std::string_view key) const;
template <>
bool FieldReader::Get<bool>(std::string_view key) const;
template <>
std::string FieldReader::Get<std::string>(std::string_view key) const;
template <>
glm::vec2 FieldReader::Get<glm::vec2>(std::string_view key) const;
template <>
glm::vec3 FieldReader::Get<glm::vec3>(std::string_view key) const;
// Also colours, written [r, g, b, a].
template <>
glm::vec4 FieldReader::Get<glm::vec4>(std::string_view key) const;
template <>
std::vector<int> FieldReader::Get<std::vector<int>>(std::string_view key) const;
template <>
std::vector<float> FieldReader::Get<std::vector<float>>(std::string_view key) const;
template <>
std::vector<std::string> FieldReader::Get<std::vector<std::string>>(std::string_view key) const;
// Points, each written [x, y, z].
template <>
std::vector<glm::vec3> FieldReader::Get<std::vector<glm::vec3>>(std::string_view key) const;

} // namespace engine
