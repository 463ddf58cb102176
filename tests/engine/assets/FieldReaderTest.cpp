// Vector fields of content: two, three or four numbers, and lists of points, read or
// refused with a message naming the field and the count it needs.
#include "engine/assets/FieldReader.h"

#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// A case is good when Problem is null, and then Parts is compared; otherwise Parts stays empty and
// Problem is the expected error.
struct VectorCase {
    const char* Name;
    json Value;
    int Size;                 // which getter reads it
    std::vector<float> Parts; // read back when it is good
    const char* Problem;      // or the error it gives
};

// Copies the vector into a std::vector, so that results of all three widths have one type and one
// comparison serves them. When Get throws, nothing is returned.
template <int N>
std::vector<float> Read(const engine::FieldReader& fields) {
    const glm::vec<N, float> v = fields.Get<glm::vec<N, float>>("Value");
    std::vector<float> parts;
    for (int i = 0; i < N; ++i) {
        parts.push_back(v[i]);
    }
    return parts;
}

TEST(FieldReaderVectors, ReadTheirPartsOrNameTheCountTheyNeed) {
    // The length must match exactly: three numbers are refused both for a vec2, which has one too
    // many, and for a vec4, which has one too few. The braces around "x" and 1 make an object, not
    // an array.
    const VectorCase cases[] = {
        {"vec2", json{1, 2.5}, 2, {1, 2.5f}, nullptr},
        {"vec3", json{0, -1, 3}, 3, {0, -1, 3}, nullptr},
        {"vec4", json{0.1, 0.2, 0.3, 1}, 4, {0.1f, 0.2f, 0.3f, 1}, nullptr},
        {"vec2 of three", json{1, 2, 3}, 2, {}, "field 'Value' must be an array of two numbers"},
        {"vec4 of three", json{1, 2, 3}, 4, {}, "field 'Value' must be an array of four numbers"},
        {"vec4 with text", json{1, 2, "3", 4}, 4, {}, "field 'Value' must be an array of four numbers"},
        {"vec3 as object", json{{"x", 1}}, 3, {}, "field 'Value' must be an array of three numbers"},
    };
    // The trace adds the case's name to a failure, since all cases run inside one test.
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const json node = {{"Value", c.Value}};
        const engine::FieldReader fields(node, "content/Test.json");
        // The width is a template argument, so the run-time Size has to pick among three
        // instances; anything but 2 or 3 reads four. Being a lambda, it runs only where it is
        // called, inside the try for the bad cases.
        const auto read = [&] {
            return c.Size == 2 ? Read<2>(fields) : c.Size == 3 ? Read<3>(fields) : Read<4>(fields);
        };
        if (!c.Problem) {
            EXPECT_EQ(read(), c.Parts);
            continue;
        }
        try {
            read();
            // ADD_FAILURE notes the failure and lets the loop go on, where FAIL would skip the
            // remaining cases.
            ADD_FAILURE() << "read";
        } catch (const engine::ContentError& e) {
            // Compares the whole message, so extra or missing text fails as well.
            EXPECT_EQ(std::string(e.what()), std::string("content/Test.json: ") + c.Problem);
        }
    }
}

TEST(FieldReaderVectors, ListsOfPointsReadEveryPointOrNameTheField) {
    // One text for every bad list, whichever point is at fault. The cases below use this constant,
    // not the struct's member of the same name.
    constexpr const char* Problem =
        "field 'Value' must be an array of points, each an array of three numbers";
    struct PointsCase {
        const char* Name;
        json Value;
        std::vector<glm::vec3> Points;
        const char* Problem;
    };
    // An empty list is valid and gives no points. The flat list 1, 2, 3 is refused because its
    // entries are numbers and not arrays. 1e39 fits a double but is above the largest float, about
    // 3.4e38.
    const PointsCase cases[] = {
        {"empty", json::array(), {}, nullptr},
        {"two points", json{{1, 2, 3}, {-0.5, 0, 7}}, {{1, 2, 3}, {-0.5f, 0, 7}}, nullptr},
        {"a short point", json{{1, 2, 3}, {1, 2}}, {}, Problem},
        {"a long point", json{{1, 2, 3, 4}}, {}, Problem},
        {"text inside", json{{1, "2", 3}}, {}, Problem},
        {"a point too big for a float", json{{1, 1e39, 3}}, {}, Problem},
        {"one flat point", json{1, 2, 3}, {}, Problem},
        {"not an array", json{{"x", 1}}, {}, Problem},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const json node = {{"Value", c.Value}};
        const engine::FieldReader fields(node, "content/Test.json");
        if (!c.Problem) {
            // Exact comparison is fine, as whole numbers and -0.5 have exact float forms.
            EXPECT_EQ(fields.Get<std::vector<glm::vec3>>("Value"), c.Points);
            continue;
        }
        try {
            fields.Get<std::vector<glm::vec3>>("Value");
            ADD_FAILURE() << "read";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("content/Test.json: ") + c.Problem);
        }
    }
}

} // namespace
