/*
 * Checks the engine's math types on small hand-computed inputs, so each expected value can be
 * worked out on paper. Rotations are built from Euler angles or an axis and an angle, applied to
 * vectors and compared within a tolerance. Box, rectangle and scalar checks mostly compare exactly
 * and sit on the edges of their ranges, where an inclusive or exclusive limit shows. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/Math/Bounds.hpp"
#include "engine/Math/Color.hpp"
#include "engine/Math/Mathf.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Rect.hpp"
#include "engine/Math/Vector3.hpp"

namespace MathTest {
namespace {

using namespace Engine;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// Angles come back wrapped by whole turns: -90 + 360 = 270, and 725 - 2 * 360 = 5.
TEST(Quaternion, EulerAnglesReadBackFromZeroUpToExcluding360) {
    const struct {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{10, 20, 30}, {10, 20, 30}},       {{-90, 0, 0}, {270, 0, 0}},
        {{0, -45, 0}, {0, 315, 0}}, {{0, 0, 360}, {0, 0, 0}},           {{0, 0, 725}, {0, 0, 5}},
        {{90, 0, 0}, {90, 0, 0}},   {{300, 100, 200}, {300, 100, 200}},
    };
    for (const auto& c : cases) {
        const Vector3 read = Quaternion::Euler(c.in).EulerAngles();
        ExpectNear(read, c.out);
        // The tolerance above would let -0.0001 or 360 pass, so the half-open range is checked on
        // its own.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            EXPECT_LT(read[axis], 360.0f);
        }
    }
}

TEST(Quaternion, RotatesVectorsAndComposes) {
    // Positive turns: about up, forward goes to right; about forward, right goes to up.
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Up(), Vector3::Forward());
    // Euler applies z, then x, then y.
    const Quaternion q = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts on the vector first, so the z turn stands last.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) *
                                Quaternion::AngleAxis(30, Vector3::Right()) *
                                Quaternion::AngleAxis(50, Vector3::Forward());
    EXPECT_EQ(q, composed);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_EQ(Quaternion::Identity() * Vector3(4, 5, 6), Vector3(4, 5, 6));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()) * Vector3::Up(), Vector3::Right());
}

TEST(Bounds, OverlapCountsTouchingFaces) {
    // The arguments are centre and full size, so size 2 reaches 1 either way from the centre.
    const Bounds a({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(a.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(a.Max(), Vector3(1, 1, 1));
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    // This box starts at 2.01 - 1 = 1.01 on x, just past the face at 1.
    EXPECT_FALSE(a.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(a.Contains({1, 1, 1}));
    EXPECT_FALSE(a.Contains({1.01f, 0, 0}));
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect r(0, 0, 10, 5);
    EXPECT_EQ(r.Center(), Vector2(5, 2.5f));
    EXPECT_EQ(r.Max(), Vector2(10, 5));
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_FALSE(r.Contains({2, 5}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    // Sharing only the edge x = 10 is no overlap, unlike touching Bounds.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
}

TEST(Mathf, Helpers) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    // The factor 2 is clamped to 1, so the result stops at the end value.
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A full step would reach 12; it stops at the target.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The short way round: 10 - 350 = -340, and -340 + 360 = 20.
    EXPECT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(Color::ToByte(Color::Red().R), 255);
    EXPECT_EQ(Color::Red().WithAlpha(0.5f), Color(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace MathTest
