// The board as a player sees it, drawn off-screen on a 1080 x 1920 portrait
// screen: a 3 x 3 board after two shots shows its white, yellow and red cells
// where they belong; level 1 mid-tutorial is saved for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "tests/game/GameTestSupport.hpp"

namespace GameTests {
namespace BoardScreenshotTest {
namespace {

using Engine::Render::Color32;
namespace Look = Velmora::Tappel::GameLook;

bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

std::string Describe(Color32 c) {
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ")";
}

class BoardScreenshotTest : public GameWorld {
protected:
    BoardScreenshotTest() { Engine::Render::RenderSystem::Main().SetBackend(&screen); }

    // The drawn colour at a world point.
    Color32 PixelAt(Engine::Vector3 world) {
        const Engine::Vector3 point = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(point.X);
        const int y = screen.Height() - 1 - static_cast<int>(point.Y);
        return screen.ReadPixel(x, y);
    }
    ::testing::AssertionResult CellLooks(const TargetObject& cell, Color32 expected) {
        const Color32 seen = PixelAt(cell.GetTransform()->Position());
        if (Near(seen, expected, 2)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the cell shows " << Describe(seen) << ", expected " << Describe(expected);
    }
    // Saved under the build folder (the tests' working folder).
    std::string Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        EXPECT_TRUE(screen.SaveScreenshot(path));
        return path;
    }

    Engine::Render::HeadlessBackend screen;
};

TEST_F(BoardScreenshotTest, AThreeByThreeBoardShowsItsWhiteYellowAndRedCells) {
    Build(MakeLevel(2, {{1, 1, 1}, {1, 1, 1}, {1, 1, 2}}));
    Tap(YellowGun(1));
    FinishShots();
    Tap(RedGun(0));
    FinishShots();
    engine.Step();
    Save("board_3x3.png");

    const char* expected[3][3] = {{"R", "R", "R"}, {"W", "Y", "W"}, {"W", "Y", "W"}};  // [row][column]
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("cell " + std::to_string(i) + ", " + std::to_string(j));
            const std::string colour = expected[j][i];
            const Color32 look = colour == "R"   ? Look::CellRed
                                 : colour == "Y" ? Look::CellYellow
                                                 : Look::CellWhite;
            EXPECT_TRUE(CellLooks(Cell(i, j), look));
        }
    }
    // The preview shows the target: yellow but its bottom-right cell, which is red.
    EXPECT_TRUE(CellLooks(PreviewCell(0, 0), Look::CellYellow));
    EXPECT_TRUE(CellLooks(PreviewCell(2, 2), Look::CellRed));
    // The background between the preview and the board, and the guns' turrets.
    EXPECT_TRUE(Near(PixelAt({-4.0f, 1.0f, 0.0f}), Look::Background, 2));
    EXPECT_TRUE(Near(PixelAt(YellowGun(0).GetTransform()->Position() + Engine::Vector3(0.15f, -0.15f, 0.0f)),
                     Look::GunYellowBody, 4));
    EXPECT_TRUE(Near(PixelAt(RedGun(1).GetTransform()->Position() + Engine::Vector3(0.15f, -0.15f, 0.0f)),
                     Look::GunRedBody, 4));
}

TEST_F(BoardScreenshotTest, LevelOneMidTutorial) {
    auto handle = Engine::Assets::AssetSystem::LoadAssetAsync<LevelDataState>("Level_1");
    handle.WaitForCompletion();
    Build(handle.Result());
    engine.Step();
    Tap(YellowGun(0));
    FinishShots();
    engine.Step(50);  // the hand is back on the marked gun
    Save("level1_tutorial.png");
    EXPECT_TRUE(CellLooks(Cell(0, 1), Look::CellYellow));
    EXPECT_TRUE(CellLooks(Cell(1, 1), Look::CellWhite));
    EXPECT_TRUE(CellLooks(PreviewCell(1, 1), Look::CellRed));
    ASSERT_NE(board->Hints().HintObject(), nullptr);
}

}  // namespace
}  // namespace BoardScreenshotTest
}  // namespace GameTests
