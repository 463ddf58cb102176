// The critically damped smoothing against its closed form, x(t) = target + (y0 + (v0 + w y0) t)
// e^(-w t) with y0 = x0 - target and w = 2 / smoothTime: any split of the time into frames
// lands on it, the point never passes the target, and it comes to rest exactly on it.
#include "engine/camera/SmoothDamp.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Closed {
    glm::vec3 Position;
    glm::vec3 Velocity;
};

// Needs a smoothTime above 0, as w divides by it. At t = 0 it gives back x0 and v0.
Closed ClosedForm(const glm::vec3& x0, const glm::vec3& v0, const glm::vec3& target, float smoothTime,
                  float t) {
    const float w = 2.0f / smoothTime;
    const glm::vec3 y0 = x0 - target;
    const glm::vec3 push = v0 + w * y0;
    const float decay = std::exp(-w * t);
    // The velocity is the derivative of the position, in which w * y0 cancels out and v0 remains.
    // From 0 at rest to 10 with smoothTime 0.3, w is 6.67 and push -66.7; after 0.5 s the position
    // is 10 - 43.3 * 0.0357, about 8.45.
    return {target + (y0 + push * t) * decay, (v0 - w * push * t) * decay};
}

std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

TEST(SmoothDamp, FollowsTheClosedFormForAnySplitOfTheTime) {
    struct Case {
        const char* Name;
        glm::vec3 From;
        glm::vec3 Velocity;
        glm::vec3 Target;
        float SmoothTime;
    };
    // None of these starts fast enough to cross the target, where the closed form would run on
    // while the function must stop. In the third, w is 4 and push is 4 - 24 = -20, on the same
    // side as the gap of -6.
    const Case cases[] = {
        {"from rest", {0, 0, 0}, {0, 0, 0}, {10, 0, -4}, 0.3f},
        {"moving away", {2, 1, 0}, {-3, 0, 1}, {5, 1, 2}, 0.3f},
        {"slowly towards", {-6, 0, 0}, {4, 0, 0}, {0, 0, 0}, 0.5f},
        {"long smoothing", {0, 0, 0}, {0, 0, 0}, {-30, 3, 12}, 2.0f},
    };
    for (const Case& c : cases) {
        for (const float seconds : {0.1f, 0.5f, 1.5f}) {
            for (const int frames : {1, 6, 90}) {
                SCOPED_TRACE(std::string(c.Name) + ", " + std::to_string(seconds) + " s in " +
                             std::to_string(frames) + " frames");
                glm::vec3 position = c.From;
                glm::vec3 velocity = c.Velocity;
                for (int i = 0; i < frames; ++i) {
                    // The velocity is read and updated by each call, so the same variable must be
                    // carried from frame to frame.
                    position = engine::SmoothDamp(position, c.Target, velocity, c.SmoothTime,
                                                  seconds / static_cast<float>(frames));
                }
                const Closed expected = ClosedForm(c.From, c.Velocity, c.Target, c.SmoothTime, seconds);
                EXPECT_LT(glm::distance(position, expected.Position), 1e-3f)
                    << Text(position) << " instead of " << Text(expected.Position);
                EXPECT_LT(glm::distance(velocity, expected.Velocity), 1e-2f)
                    << Text(velocity) << " instead of " << Text(expected.Velocity);
            }
        }
    }
}

TEST(SmoothDamp, NeverPassesTheTargetAndComesToRestOnIt) {
    struct Case {
        const char* Name;
        glm::vec3 From;
        glm::vec3 Velocity;
        float Step;
    };
    const glm::vec3 target(3.0f, 0.0f, -2.0f);
    // In the second case the closed form itself would cross: push in x is 200 - 66.7 = 133 against
    // a gap of -10, reaching the target after about 0.075 s.
    const Case cases[] = {
        {"from rest, 60 frames a second", {-7, 0, 5}, {0, 0, 0}, 1.0f / 60.0f},
        {"rushing at it", {-7, 0, 5}, {200, 0, -140}, 1.0f / 60.0f},
        {"rushing at it in long frames", {-7, 0, 5}, {60, 0, -42}, 0.25f},
        {"sideways past it", {3, 0, 8}, {50, 0, -50}, 1.0f / 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        glm::vec3 position = c.From;
        glm::vec3 velocity = c.Velocity;
        const glm::vec3 start = c.From - target;
        for (int i = 0; i < 2000; ++i) {
            position = engine::SmoothDamp(position, target, velocity, 0.3f, c.Step);
            // The product stays at or above 0 while the point is on the start's side of the plane
            // through the target. Swinging out sideways is allowed, as in the last case.
            ASSERT_GE(glm::dot(position - target, start), 0.0f)
                << "frame " << i << ": " << Text(position) << " is past the target";
        }
        // Exact equality: after 2000 frames, at least 33 s, a tiny remainder that keeps creeping
        // would fail.
        EXPECT_EQ(position, target);
        EXPECT_EQ(velocity, glm::vec3(0.0f));
    }
}

TEST(SmoothDamp, NoTimeMovesNothingAndNoSmoothingLandsAtOnce) {
    glm::vec3 velocity(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(engine::SmoothDamp({1, 1, 1}, {5, 5, 5}, velocity, 0.3f, 0.0f), glm::vec3(1, 1, 1));
    // A frame without time keeps the velocity as well, so the motion goes on afterwards as if
    // nothing had happened.
    EXPECT_EQ(velocity, glm::vec3(1, 2, 3));
    EXPECT_EQ(engine::SmoothDamp({1, 1, 1}, {5, 5, 5}, velocity, 0.0f, 0.02f), glm::vec3(5, 5, 5));
    // Landing at once also clears the velocity, which would otherwise carry the point off the
    // target in a later smoothed call.
    EXPECT_EQ(velocity, glm::vec3(0.0f));
}

} // namespace
