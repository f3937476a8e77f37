/*
 * The base fixture resets render, display and input state around each test, and the recorders
 * write to one log shared by all of them, so the order of events across objects can be compared. A
 * test usually calls MakeWorld, places boxes with recorders on them, queues input at positions
 * from Screen, steps the engine and takes the log. MakeWorld is left to the derived fixtures, as
 * some tests want no camera.
 */
#pragma once
// A fresh engine with input, a camera looking at the world through the
// collider raycaster, and components that log the pointer events they get
// as "<object>.<event>".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/BoxCollider2D.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Input/Physics2DRaycaster.hpp"
#include "engine/Input/TestDriver.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/WorldRenderer.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace InputTests {

using Log = std::vector<std::string>;

// A local static in an inline function is one object for the whole program, so every source file
// that includes this header shares the same log.
inline Log& Events() {
    static Log log;
    return log;
}

// Taking the log also empties it, so each check sees only what came since the last one. The clear
// is needed because a moved-from vector is not guaranteed to be empty.
inline Log TakeEvents() {
    Log taken = std::move(Events());
    Events().clear();
    return taken;
}

// Down, up, click, enter and exit.
class PointerRecorder : public Engine::Component,
                        public Engine::Input::IPointerDownHandler,
                        public Engine::Input::IPointerUpHandler,
                        public Engine::Input::IPointerClickHandler,
                        public Engine::Input::IPointerEnterHandler,
                        public Engine::Input::IPointerExitHandler {
public:
    using Data = Engine::Input::PointerEventData;
    void OnPointerDown(Data&) override { Write("Down"); }
    void OnPointerUp(Data&) override { Write("Up"); }
    void OnPointerClick(Data&) override { Write("Click"); }
    void OnPointerEnter(Data&) override { Write("Enter"); }
    void OnPointerExit(Data&) override { Write("Exit"); }

protected:
    // Entries are appended as the calls arrive, so the log keeps the order of delivery across all
    // recorders.
    void Write(const std::string& event) const { Events().push_back(Name() + "." + event); }
};

// Every pointer handler, drags included.
class DragRecorder : public PointerRecorder,
                     public Engine::Input::IBeginDragHandler,
                     public Engine::Input::IDragHandler,
                     public Engine::Input::IEndDragHandler {
public:
    void OnBeginDrag(Data&) override { Write("BeginDrag"); }
    void OnDrag(Data&) override { Write("Drag"); }
    void OnEndDrag(Data&) override { Write("EndDrag"); }
};

// Handles nothing but clicks, so Enter, Down and drag events go past it to a parent that takes
// them.
class ClickRecorder : public Engine::Component, public Engine::Input::IPointerClickHandler {
public:
    void OnPointerClick(Engine::Input::PointerEventData&) override { Events().push_back(Name() + ".Click"); }
};

class InputTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs. Input is registered after its reset,
    // so that the reset cannot undo it.
    InputTest() {
        Engine::Render::RenderSystem::Main().ResetForTests();
        Engine::Render::Display::ResetForTests();  // 1080 x 1920
        Engine::Render::WorldRenderer::ResetForTests();
        Engine::Input::InputSystem::ResetForTests();
        Engine::Input::InputSystem::EnsureRegistered();
        Events().clear();
    }
    // Members are destroyed after this body, so the resets run while the engine still exists.
    ~InputTest() override {
        Engine::Input::InputSystem::ResetForTests();
        Engine::Render::RenderSystem::Main().ResetForTests();
        Engine::Render::Display::ResetForTests();
    }

    // A camera at z = -10 showing 5 units above and below the centre
    // (192 pixels a unit on the 1080 x 1920 screen), with the world raycaster
    // and an event system.
    void MakeWorld() {
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        cameraObject->AddComponent<Engine::Input::Physics2DRaycaster>();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::Input::EventSystem>();
    }

    // A one-unit box collider object at a world position.
    static Engine::GameObject* Box(const std::string& name, Engine::Vector3 position,
                                   Engine::Transform* parent = nullptr) {
        auto* object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
        // Set after the parent is attached, and in world space, so the box ends up at this
        // position under any parent.
        object->GetTransform()->SetPosition(position);
        object->AddComponent<Engine::BoxCollider2D>();
        return object;
    }

    // With the camera of MakeWorld, (0, -2, 0) gives x 540 and y 960 - 2 x 192 = 576.
    Engine::Vector2 Screen(Engine::Vector3 world) const {
        return Engine::Input::TestDriver::WorldToScreen(world);
    }

    Engine::Testing::HeadlessEngine engine;
    // This and eventSystem stay null until MakeWorld runs. They only point at components that
    // belong to their game objects.
    Engine::Camera* camera = nullptr;
    Engine::Input::EventSystem* eventSystem = nullptr;
};

}  // namespace InputTests
