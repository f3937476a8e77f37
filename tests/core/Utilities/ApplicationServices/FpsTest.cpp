#include <gtest/gtest.h>

#include "core/Scripts/Models/GameVersion.hpp"
#include "core/Scripts/Utilities/ApplicationServices/Fps.hpp"
#include "core/Scripts/Utilities/ApplicationServices/GameInfoComponent.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/UI/GUI.hpp"
#include "engine/UI/Text.hpp"

namespace FpsTest {
namespace {

using Tarnwell::Scripts::Utilities::Fps;

TEST(Fps, HiddenAtStartThenSettlesOnTheFrameRate) {
    Engine::Testing::HeadlessEngine engine;
    auto* overlay = Engine::GameObject::Create("Fps")->AddComponent<Fps>();
    engine.Step(1, 0.01);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
    engine.Step(10, 0.01);
    EXPECT_EQ(overlay->DeltaTime(), 0.0f);  // hidden: no frames counted

    overlay->GetGameObject()->SetActive(true);
    engine.Step(300, 0.01);
    EXPECT_NEAR(overlay->DeltaTime(), 0.01f, 1e-6f);
    EXPECT_EQ(overlay->Text(), "10.0 ms (100 fps)");
    EXPECT_EQ(overlay->c, Engine::Color::Red());
    EXPECT_EQ(Fps::FontSize(1920), 38);
    EXPECT_EQ(Engine::UI::GUI::PendingLabelCount(), 1);  // drawn in the last frame's GUI pass
}

TEST(GameInfoComponent, ShowsTheBuildStampThenHides) {
    Engine::Testing::HeadlessEngine engine;
    auto* object = Engine::GameObject::Create("GameInfo");
    object->AddComponent<Tarnwell::Scripts::Utilities::GameInfoComponent>();
    auto* text = object->GetComponent<Engine::UI::Text>();
    ASSERT_NE(text, nullptr);
    engine.Step();
    EXPECT_EQ(text->GetText(), "v1.0.2 - Build: 37 - 05/24/2024 16:07:09");
    EXPECT_FALSE(object->ActiveSelf());
}

TEST(GameVersion, TheBuildStamp) {
    EXPECT_EQ(Tarnwell::Scripts::Models::GameVersion::FullInfo(), "v1.0.2 - Build: 37 - 05/24/2024 16:07:09");
}

}  // namespace
}  // namespace FpsTest
