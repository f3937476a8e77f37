#pragma once
// A headless engine with a small screen drawn off-screen, and helpers to
// build UI objects and to feed pointer events by hand.
#include <gtest/gtest.h>

#include "engine/Input/PointerEvents.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/UI/UI.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

namespace UITest {

using namespace Engine;
using namespace Engine::UI;
using Render::Color32;

inline constexpr Color32 Background{0, 0, 0, 255};

class UIFixture : public ::testing::Test {
protected:
    static constexpr int ScreenWidth = 200;
    static constexpr int ScreenHeight = 100;

    Testing::HeadlessEngine engine;
    Render::HeadlessBackend backend{ScreenWidth, ScreenHeight};

    void SetUp() override {
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
        UISystem::Main().ResetForTests();
        Render::RenderSystem::Main().SetBackend(&backend);
        Render::RenderSystem::Main().SetBackground(Background);
    }
    void TearDown() override {
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
    }

    // A root canvas of one unit per pixel, with a raycaster.
    Canvas* PixelCanvas(const char* name = "Canvas") {
        GameObject* go = DefaultControls::CreateUIObject(name);
        auto* canvas = go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // A rectangle placed by its lower-left corner in its parent's lower-left corner.
    static RectTransform* Place(GameObject* go, float x, float y, float w, float h) {
        auto* rect = go->GetComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }

    // Screen pixel (x, y) counted from the top, as the frame buffer reads.
    Color32 PixelAt(int x, int yFromBottom) { return backend.ReadPixel(x, ScreenHeight - 1 - yFromBottom); }
};

inline Input::PointerEventData Pointer(float x, float y) {
    Input::PointerEventData data;
    data.Position = {x, y};
    data.PressPosition = {x, y};
    return data;
}

}  // namespace UITest
