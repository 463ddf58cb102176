/*
 * Turns the fields of a JSON object into typed values, or throws a ContentError that says where
 * the bad field is. Each Get finds its value through Field, which refuses a missing key, converts
 * it with a helper that returns nothing when the value does not fit, and reports through Fail.
 * Child and Elements make readers for nested objects, each linked to its parent's context. The
 * full path is put together only when asked for, so reading valid content does not build it.
 * Readers refer to the JSON without owning it, so the document must outlive them.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/ContentError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

using nlohmann::json;

// The value of an integer that fits 64 bits; none for another value.
std::optional<std::int64_t> IntegerOf(const json& v) {
    // Must come first, because the library's is_number_integer is also true for unsigned values.
    // Here 9223372036854775808, one past the signed maximum, gives none instead of wrapping to a
    // negative number.
    if (v.is_number_unsigned()) {
        const auto value = v.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value);
    }
    if (v.is_number_integer()) {
        return v.get<std::int64_t>();
    }
    // A number written with a fraction or exponent is stored as floating point and ends here, so
    // 2.0 is not accepted as the integer 2.
    return std::nullopt;
}

// The value of an integer that fits an int; none for another value.
std::optional<int> IntOf(const json& v) {
    const std::optional<std::int64_t> value = IntegerOf(v);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The value of a number that a float holds; none for another value, or one beyond a float's range.
std::optional<float> FloatOf(const json& v) {
    if (!v.is_number()) {
        return std::nullopt;
    }
    const auto value = v.get<double>();
    // Checked while still a double, since converting a value outside float's range is undefined.
    // 1e39 is refused, while 0.1 passes and is merely rounded.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// The part a child object or an array adds to its reader's context: ".key".
std::string Member(std::string_view key) {
    std::string part(1, '.');
    part += key;
    return part;
}

} // namespace

// Shared by the vec2, vec3 and vec4 readers. N also indexes Counts for the message, so it must
// stay within that table. The array needs exactly N entries: [1, 2] is refused as a vec3, not
// padded with zero.
template <int N>
glm::vec<N, float> FieldReader::Vector(std::string_view key) const {
    static constexpr const char* Counts[] = {"", "one", "two", "three", "four"};
    const json& v = Field(key);
    glm::vec<N, float> out{0.0f};
    if (!v.is_array() || v.size() != N) {
        Fail(key, std::string("must be an array of ") + Counts[N] + " numbers");
    }
    for (int i = 0; i < N; ++i) {
        const json& part = v[static_cast<std::size_t>(i)];
        const std::optional<float> value = FloatOf(part);
        if (!value) {
            Fail(key, part.is_number() ? "must hold numbers within a float's range"
                                       : std::string("must be an array of ") + Counts[N] + " numbers");
        }
        out[i] = *value;
    }
    return out;
}

// Starts a chain: this part has no outer one, so its text opens every message from readers derived
// from it.
FieldReader::FieldReader(const json& node, std::string context)
    : FieldReader(node, std::make_shared<const ContextPart>(ContextPart{nullptr, std::move(context)})) {}

// Shares ownership of the outer reader's context part, so the new reader can outlive `outer`
// itself, though not the JSON node.
FieldReader::FieldReader(const json& node, const FieldReader& outer, std::string more)
    : FieldReader(node, std::make_shared<const ContextPart>(ContextPart{outer.m_context, std::move(more)})) {}

FieldReader::FieldReader(const json& node, std::shared_ptr<const ContextPart> context)
    : m_node(node), m_context(std::move(context)) {
    // All constructors end here, so every reader holds an object and the key lookups need no type
    // check of their own. The context is already set, which lets the message use it.
    if (!m_node.is_object()) {
        throw ContentError(Context() + ": must be an object");
    }
}

std::string FieldReader::Context() const {
    std::vector<const std::string*> parts;
    std::size_t size = 0;
    // The links run from the innermost part outwards, so the texts are collected in that order and
    // joined in reverse: "level.json", " object 'Hero'" and ".Body" give "level.json object
    // 'Hero'.Body".
    for (const ContextPart* part = m_context.get(); part; part = part->Outer.get()) {
        parts.push_back(&part->Text);
        size += part->Text.size();
    }
    std::string context;
    context.reserve(size);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        context += **it;
    }
    return context;
}

// A key whose value is null counts as present, so GetOr then calls Get, which refuses the null
// instead of using the fallback.
bool FieldReader::Has(std::string_view key) const {
    return m_node.contains(key);
}

void FieldReader::Fail(std::string_view key, std::string_view problem) const {
    throw ContentError(Context() + ": field '" + std::string(key) + "' " + std::string(problem));
}

// Returns a reference into the document, not a copy. Fail never returns, so the end iterator is
// not dereferenced.
const json& FieldReader::Field(std::string_view key) const {
    const auto it = m_node.find(key);
    if (it == m_node.end()) {
        Fail(key, "is missing");
    }
    return *it;
}

template <>
int FieldReader::Get<int>(std::string_view key) const {
    const std::optional<int> value = IntOf(Field(key));
    if (!value) {
        Fail(key, "must be a 32-bit integer");
    }
    return *value;
}

template <>
std::int64_t FieldReader::Get<std::int64_t>(std::string_view key) const {
    const std::optional<std::int64_t> value = IntegerOf(Field(key));
    if (!value) {
        Fail(key, "must be an integer");
    }
    return *value;
}

// Whole numbers are accepted too: 3 in the file reads as 3.0.
template <>
float FieldReader::Get<float>(std::string_view key) const {
    const std::optional<float> value = FloatOf(Field(key));
    if (!value) {
        Fail(key, "must be a number within a float's range");
    }
    return *value;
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

// An empty array is valid and gives an empty vector; a single bad entry refuses the whole field.
// The other list readers follow the same rule.
template <>
std::vector<int> FieldReader::Get<std::vector<int>>(std::string_view key) const {
    const json& v = Field(key);
    std::vector<int> out;
    if (!v.is_array()) {
        Fail(key, "must be an array of integers");
    }
    for (const json& e : v) {
        const std::optional<int> value = IntOf(e);
        if (!value) {
            Fail(key, "must be an array of integers");
        }
        out.push_back(*value);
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
        const std::optional<float> value = FloatOf(e);
        if (!value) {
            Fail(key, "must be an array of numbers within a float's range");
        }
        out.push_back(*value);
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

template <>
std::vector<glm::vec3> FieldReader::Get<std::vector<glm::vec3>>(std::string_view key) const {
    constexpr const char* Problem = "must be an array of points, each an array of three numbers";
    const json& v = Field(key);
    std::vector<glm::vec3> out;
    if (!v.is_array()) {
        Fail(key, Problem);
    }
    for (const json& e : v) {
        // The size is checked before the parts are indexed. A point of the wrong length and a part
        // that is no number or does not fit a float share one message.
        if (!e.is_array() || e.size() != 3) {
            Fail(key, Problem);
        }
        glm::vec3 point{0.0f};
        for (int i = 0; i < 3; ++i) {
            const std::optional<float> value = FloatOf(e[static_cast<std::size_t>(i)]);
            if (!value) {
                Fail(key, Problem);
            }
            point[i] = *value;
        }
        out.push_back(point);
    }
    return out;
}

// The result is an index from 0 to names.size() - 1, so callers can use it on a table of the same
// length. With six names, 5 is accepted and 6 or -1 is refused.
int FieldReader::GetEnum(std::string_view key, std::span<const std::string_view> names) const {
    const json& v = Field(key);
    if (v.is_number_integer()) {
        // IntegerOf gives none for an unsigned number too large for 64 signed bits, which is then
        // reported as out of range like any other.
        const std::optional<std::int64_t> value = IntegerOf(v);
        if (!value || *value < 0 || *value >= static_cast<std::int64_t>(names.size())) {
            Fail(key, "is out of range");
        }
        return static_cast<int>(*value);
    }
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The match is exact, including case, and the first equal name wins.
            if (names[i] == name) {
                return static_cast<int>(i);
            }
        }
        Fail(key, "names an unknown value '" + name + "'");
    }
    // Reached by values such as 1.5, true or null. No return follows because Fail is marked
    // noreturn.
    Fail(key, "must be a number or a name");
}

FieldReader FieldReader::Child(std::string_view key) const {
    const json& v = Field(key);
    if (!v.is_object()) {
        Fail(key, "must be an object");
    }
    return FieldReader(v, *this, Member(key));
}

// An absent key and an empty array both give no readers, but a key that holds anything other than
// an array, null included, is an error.
std::vector<FieldReader> FieldReader::Elements(std::string_view key) const {
    std::vector<FieldReader> out;
    if (!Has(key)) {
        return out;
    }
    const json& v = Field(key);
    if (!v.is_array()) {
        Fail(key, "must be an array");
    }
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The index goes into the context, so a fault in the third entry of "Items" is reported
        // under ".Items[2]". An element that is not an object is refused by the reader's
        // constructor, under that same path.
        out.push_back(FieldReader(v[i], *this, Member(key) + "[" + std::to_string(i) + "]"));
    }
    return out;
}

} // namespace engine
