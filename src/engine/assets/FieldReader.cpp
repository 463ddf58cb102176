#include "engine/assets/FieldReader.h"

#include "engine/assets/ContentError.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;

bool IsInt(const json& v) {
    return v.is_number_integer();
}

} // namespace

template <int N>
glm::vec<N, float> FieldReader::Vector(std::string_view key) const {
    static constexpr const char* Counts[] = {"", "one", "two", "three", "four"};
    const json& v = Field(key);
    if (!v.is_array() || v.size() != N ||
        !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
        Fail(key, std::string("must be an array of ") + Counts[N] + " numbers");
    }
    glm::vec<N, float> out{0.0f};
    for (int i = 0; i < N; ++i) {
        out[i] = v[static_cast<std::size_t>(i)].get<float>();
    }
    return out;
}

FieldReader::FieldReader(const json& node, std::string context)
    : m_node(node), m_context(std::move(context)) {
    if (!m_node.is_object()) {
        throw ContentError(m_context + ": must be an object");
    }
}

bool FieldReader::Has(std::string_view key) const {
    return m_node.contains(key);
}

void FieldReader::Fail(std::string_view key, std::string_view problem) const {
    throw ContentError(m_context + ": field '" + std::string(key) + "' " + std::string(problem));
}

const json& FieldReader::Field(std::string_view key) const {
    const auto it = m_node.find(key);
    if (it == m_node.end()) {
        Fail(key, "is missing");
    }
    return *it;
}

template <>
int FieldReader::Get<int>(std::string_view key) const {
    const json& v = Field(key);
    if (!IsInt(v) || v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
        v.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        Fail(key, "must be a 32-bit integer");
    }
    return v.get<int>();
}

template <>
std::int64_t FieldReader::Get<std::int64_t>(std::string_view key) const {
    const json& v = Field(key);
    if (!IsInt(v)) {
        Fail(key, "must be an integer");
    }
    return v.get<std::int64_t>();
}

template <>
float FieldReader::Get<float>(std::string_view key) const {
    const json& v = Field(key);
    if (!v.is_number()) {
        Fail(key, "must be a number");
    }
    return v.get<float>();
}

template <>
bool FieldReader::Get<bool>(std::string_view key) const {
    const json& v = Field(key);
    if (!v.is_boolean()) {
        Fail(key, "must be true or false");
    }
    return v.get<bool>();
}

template <>
std::string FieldReader::Get<std::string>(std::string_view key) const {
    const json& v = Field(key);
    if (!v.is_string()) {
        Fail(key, "must be a string");
    }
    return v.get<std::string>();
}

template <>
glm::vec2 FieldReader::Get<glm::vec2>(std::string_view key) const {
    return Vector<2>(key);
}

template <>
glm::vec3 FieldReader::Get<glm::vec3>(std::string_view key) const {
    return Vector<3>(key);
}

template <>
glm::vec4 FieldReader::Get<glm::vec4>(std::string_view key) const {
    return Vector<4>(key);
}

template <>
std::vector<int> FieldReader::Get<std::vector<int>>(std::string_view key) const {
    const json& v = Field(key);
    std::vector<int> out;
    if (!v.is_array()) {
        Fail(key, "must be an array of integers");
    }
    for (const json& e : v) {
        if (!IsInt(e)) {
            Fail(key, "must be an array of integers");
        }
        out.push_back(e.get<int>());
    }
    return out;
}

template <>
std::vector<float> FieldReader::Get<std::vector<float>>(std::string_view key) const {
    const json& v = Field(key);
    std::vector<float> out;
    if (!v.is_array()) {
        Fail(key, "must be an array of numbers");
    }
    for (const json& e : v) {
        if (!e.is_number()) {
            Fail(key, "must be an array of numbers");
        }
        out.push_back(e.get<float>());
    }
    return out;
}

template <>
std::vector<std::string> FieldReader::Get<std::vector<std::string>>(std::string_view key) const {
    const json& v = Field(key);
    std::vector<std::string> out;
    if (!v.is_array()) {
        Fail(key, "must be an array of strings");
    }
    for (const json& e : v) {
        if (!e.is_string()) {
            Fail(key, "must be an array of strings");
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

int FieldReader::GetEnum(std::string_view key, std::span<const std::string_view> names) const {
    const json& v = Field(key);
    if (IsInt(v)) {
        const auto value = v.get<std::int64_t>();
        if (value < 0 || value >= static_cast<std::int64_t>(names.size())) {
            Fail(key, "is out of range");
        }
        return static_cast<int>(value);
    }
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return static_cast<int>(i);
            }
        }
        Fail(key, "names an unknown value '" + name + "'");
    }
    Fail(key, "must be a number or a name");
}

FieldReader FieldReader::Child(std::string_view key) const {
    const json& v = Field(key);
    if (!v.is_object()) {
        Fail(key, "must be an object");
    }
    return FieldReader(v, m_context + "." + std::string(key));
}

std::vector<FieldReader> FieldReader::Elements(std::string_view key) const {
    std::vector<FieldReader> out;
    if (!Has(key)) {
        return out;
    }
    const json& v = Field(key);
    if (!v.is_array()) {
        Fail(key, "must be an array");
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string context = m_context + "." + std::string(key) + "[" + std::to_string(i) + "]";
        if (!v[i].is_object()) {
            throw ContentError(context + ": must be an object");
        }
        out.emplace_back(v[i], context);
    }
    return out;
}

} // namespace engine
