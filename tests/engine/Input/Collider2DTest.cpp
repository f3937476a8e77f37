/*
 * Places a box, a circle and an edge collider in the world and probes points just inside and just
 * outside each, so that rotation, scale, offset and edge radius all show in the answers. Refused
 * points and a collider scaled to zero width are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/Input/BoxCollider2D.hpp"
#include "engine/Input/CircleCollider2D.hpp"
#include "engine/Input/EdgeCollider2D.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace Collider2DTest {
namespace {

using namespace Engine;

struct Probe {
    Vector2 Point;
    bool Inside;
};

// The failure message names the collider and the point, since all probes share this one check.
void ExpectHits(const Collider2D& collider, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        EXPECT_EQ(collider.OverlapPoint(probe.Point), probe.Inside)
            << collider.Name() << " at " << probe.Point;
}

TEST(Collider2D, ShapesFollowTheirTransformAndOffset) {
    Testing::HeadlessEngine engine;

    // 2 x 1, turned a quarter: 1 wide and 2 tall around (1, 1).
    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 1.0f});
    box->GetTransform()->SetPosition({1.0f, 1.0f, 3.0f});
    box->GetTransform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    // The first two probes would swap their answers on the unturned box, which spans x 0 to 2 and
    // y 0.5 to 1.5.
    ExpectHits(*box, {{{1.0f, 1.9f}, true}, {{1.9f, 1.0f}, false}, {{1.4f, 1.95f}, true}});
    EXPECT_EQ(box->WorldBounds().Center, Vector3(1.0f, 1.0f, 3.0f));
    EXPECT_EQ(box->WorldBounds().Extents, Vector3(0.5f, 1.0f, 0.0f));

    // Radius 0.5 at scale (3, 1): 1.5 in the world, around the offset (1, 0).
    auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
    circle->GetTransform()->SetLocalScale({3.0f, 1.0f, 1.0f});
    // The offset is local and gets scaled too: 1/3 x 3 = 1.
    circle->SetOffset({1.0f / 3.0f, 0.0f});
    // The distances from (1, 0) are 1.4, 1.6 and 1.45 against a radius of 1.5, which follows the
    // larger scale axis.
    ExpectHits(*circle, {{{2.4f, 0.0f}, true}, {{1.0f, 1.6f}, false}, {{-0.45f, 0.0f}, true}});

    auto* edge = GameObject::Create("Edge")->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 2.0f}});
    edge->SetEdgeRadius(0.1f);
    ExpectHits(*edge, {{{1.0f, 0.05f}, true}, {{1.0f, 0.5f}, false}, {{2.05f, 1.0f}, true}});
    edge->SetPoints({{5.0f, 5.0f}});  // refused: a line needs two points
    // The refused call leaves the earlier three points in place.
    EXPECT_EQ(edge->PointCount(), 3);
    EXPECT_TRUE(engine.Console().Contains("at least two points"));

    // Scaled flat, a collider covers nothing (not everything).
    box->GetTransform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    ExpectHits(*box, {{{1.0f, 1.0f}, false}});
}

}  // namespace
}  // namespace Collider2DTest
