/*
 * Checks how a camera maps between world and screen, which camera counts as the main one, how the
 * list of enabled sprites behaves on removal, and what a headless frame really contains. The first
 * tests work on numbers alone; the last one steps the engine once and reads pixels back. Sprites
 * with equal sorting order and z are drawn in the order they were enabled, which both the list
 * test and the pixel test lean on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Animation/EffectBurst.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Render/SpriteRenderer.hpp"
#include "tests/engine/Input/InputTestSupport.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

namespace CameraTest {
namespace {

using namespace Engine;
using Render::Color32;

// MakeWorld is not called here, so a test starts without a camera and sets up just the ones it
// needs.
class CameraTest : public InputTests::InputTest {};

// The orthographic size is left at its default. The pixel test counts on that: 100 pixels of
// height at 10 pixels a unit show 10 units.
Camera* MakeCamera(const std::string& name, Vector3 position) {
    auto* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<Camera>();
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    Camera* camera = MakeCamera("Camera", {2.0f, -1.0f, -10.0f});
    camera->SetOrthographicSize(4.0f);
    EXPECT_EQ(camera->PixelWidth(), 1080);
    // The size is half the visible height: 1920 pixels over 2 x 4 units make 240 pixels a unit.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 240.0f);
    // The camera's own x and y land on the screen's centre. The screen z is the depth in front of
    // the camera: 0 - (-10) = 10.
    EXPECT_EQ(camera->WorldToScreenPoint({2.0f, -1.0f, 0.0f}), Vector3(540.0f, 960.0f, 10.0f));
    EXPECT_EQ(camera->WorldToScreenPoint({2.0f, 3.0f, 0.0f}), Vector3(540.0f, 1920.0f, 10.0f));  // top edge
    // Half the width is 540 / 240 = 2.25 units, so x is 2 - 2.25 = -0.25, and y is -1 - 4 = -5.
    // The z of 10 passed in leads back to world z 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), Vector3(-0.25f, -5.0f, 0.0f));    // lower-left

    // With the camera rolled, both directions have to apply the rotation and undo it again; the
    // points also differ in z so that depth is covered. Rounding in the rotation calls for a
    // tolerance instead of equality.
    camera->GetTransform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    for (const Vector3 world :
         {Vector3(0.0f, 0.0f, 0.0f), Vector3(3.5f, -2.25f, 1.0f), Vector3(-7.0f, 9.0f, -4.0f)}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.X, world.X, 1e-4f);
        EXPECT_NEAR(back.Y, world.Y, 1e-4f);
        EXPECT_NEAR(back.Z, world.Z, 1e-4f);
    }

    camera->SetOrthographicSize(0.0f);  // refused
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.0f);
    EXPECT_TRUE(engine.Console().Contains("orthographic size must be positive"));
}

TEST_F(CameraTest, MainIsTheFirstMarkedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera("First", {});
    Camera* marked = MakeCamera("Marked", {});
    EXPECT_EQ(Camera::Main(), first);
    marked->SetMainCamera(true);
    EXPECT_EQ(Camera::Main(), marked);
    // Being marked is not enough: a camera on an inactive object is passed over and also leaves
    // AllCameras.
    marked->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

// A shape sprite of 100 x 100 pixels at 100 pixels a unit: one world unit.
std::shared_ptr<Render::Sprite> UnitSquare() {
    return Render::Sprite::CreateShape(Render::ShapeStyle{}, 100.0f, 100.0f);
}

// Non-null entries of the enabled list, in draw order for equal sorting and z.
std::vector<const SpriteRenderer*> Enabled() {
    std::vector<const SpriteRenderer*> out;
    for (const SpriteRenderer* renderer : Detail::EnabledSpriteRenderers())
        if (renderer) out.push_back(renderer);
    return out;
}

TEST_F(CameraTest, SpritesKeepEnableOrderAndRemovingOneCostsTheSameAtAnyBoardSize) {
    // A 40 x 40 board: with a scan per removal this moves about a million slots.
    constexpr int Count = 1600;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < Count; ++i)
        sprites.push_back(GameObject::Create("Tile")->AddComponent<SpriteRenderer>());
    // The counter is compared by difference, so slots moved while the board was built do not
    // count.
    const std::size_t movedBefore = Detail::SpriteRegistrySlotsMoved();

    sprites[0]->SetEnabled(false);
    sprites[0]->SetEnabled(true);  // re-enabled: drawn last
    sprites[1]->GetGameObject()->SetActive(false);
    Object::DestroyImmediate(sprites[2]->GetGameObject());
    // Sprite 1 is inactive and sprite 2 destroyed, which leaves 3 to 1599 in their old order,
    // followed by sprite 0.
    std::vector<const SpriteRenderer*> expected(sprites.begin() + 3, sprites.end());
    expected.push_back(sprites[0]);
    EXPECT_EQ(Enabled(), expected);

    // Odd tiles leave by being disabled and even ones by being destroyed, so both ways out are
    // measured at full board size.
    for (int i = 3; i < Count; i += 2) sprites[i]->SetEnabled(false);
    for (int i = 4; i < Count; i += 2) Object::DestroyImmediate(sprites[i]->GetGameObject());
    EXPECT_EQ(Enabled(), std::vector<const SpriteRenderer*>{sprites[0]});
    // About 1600 removals may move 3200 slots in total, two each on average.
    EXPECT_LE(Detail::SpriteRegistrySlotsMoved() - movedBefore, static_cast<std::size_t>(2 * Count));
}

TEST_F(CameraTest, AHeadlessFrameDrawsSpritesAndParticlesWhereTheCameraSeesThem) {
    Render::HeadlessBackend backend(200, 100);
    Render::RenderSystem::Main().SetBackend(&backend);
    // 10 pixels a unit; the world origin at the frame's centre.
    Camera* camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f});
    const Color32 background(10, 20, 30);
    camera->SetBackgroundColor(Color::FromBytes(10, 20, 30));

    auto* top = GameObject::Create("Top");
    top->GetTransform()->SetPosition({3.0f, 2.0f, 0.0f});
    auto* red = top->AddComponent<SpriteRenderer>();
    red->SetSprite(UnitSquare());
    red->SetColor(Color::Red());
    // Blue is enabled after red at the same z, so with equal orders it would cover red. Order 1
    // keeps red on top.
    red->SetSortingOrder(1);
    auto* under = GameObject::Create("Under");
    under->GetTransform()->SetPosition({3.0f, 2.0f, 0.0f});
    under->GetTransform()->SetLocalScale({3.0f, 3.0f, 1.0f});
    auto* blue = under->AddComponent<SpriteRenderer>();
    blue->SetSprite(UnitSquare());
    blue->SetColor(Color::Blue());

    auto* effect = GameObject::Create("Effect");
    effect->GetTransform()->SetPosition({-5.0f, 0.0f, 0.0f});
    auto* burst = effect->AddComponent<EffectBurst>();
    burst->SetColors({Color::Green()});
    burst->SetParticleSize(1.0f);
    burst->Play();  // with the new settings

    engine.Step();
    Render::FrameBuffer& frame = backend.Frame();
    // World (3, 2) is 30 pixels right of the centre and 20 up: frame pixel (130, 30).
    EXPECT_PIXEL(frame, 130, 30, Color32(255, 0, 0));
    // At 10 pixels a unit red spans x 125 to 135 and blue, scaled by 3, spans 115 to 145, so 121
    // meets blue alone and 160 is past both.
    EXPECT_PIXEL(frame, 121, 30, Color32(0, 0, 255));  // the larger blue square shows around the red one
    EXPECT_PIXEL(frame, 100, 50, background);
    EXPECT_PIXEL(frame, 160, 30, background);
    ASSERT_FALSE(burst->Particles().empty());
    const Vector3 particle = camera->WorldToScreenPoint(burst->Particles().front().Position);
    // Screen y counts up from the bottom while frame rows count down from the top, so screen y 50
    // is read from row 99 - 50 = 49.
    const Color32 drawn =
        frame.ReadPixel(static_cast<int>(particle.X), 100 - 1 - static_cast<int>(particle.Y));
    // The background has green 20, so a value above 200 has to come from the particle.
    EXPECT_GT(drawn.G, 200);
    EXPECT_LT(drawn.R, 60);

    // The backend is a local variable, so the render system has to let go of it before it goes out
    // of scope.
    Render::RenderSystem::Main().SetBackend(nullptr);
}

}  // namespace
}  // namespace CameraTest
