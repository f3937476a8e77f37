#pragma once
// A headless world to play the puzzle in: the engine with a main camera (the
// world raycaster on it) and an input event system, the game's assets, the
// asset library, the object pool, the audio service on the silent back end,
// the template sound service and a signal bus with GameWinSignal declared.
// The board is taken from the pool as the game manager takes it and played
// by taps through the event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Input/Physics2DRaycaster.hpp"
#include "engine/Input/TestDriver.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/WorldRenderer.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "game/Assets/GameAssets.hpp"
#include "game/Assets/GameLook.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/Level.hpp"
#include "game/Data/LevelDataState.hpp"
#include "game/Define/StringDefine.hpp"
#include "game/Signals/GameWinSignal.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace GameTests {

using Velmora::Tappel::EBoxType;
using Velmora::Tappel::EGunType;
using Velmora::Tappel::Hint;
using Velmora::Tappel::TargetObject;
using Velmora::Tappel::Controller::Gun;
using Velmora::Tappel::Controller::Level;
using Velmora::Tappel::Data::LevelDataState;

// A level asset from rows of colour numbers (0 white, 1 yellow, 2 red).
inline std::shared_ptr<LevelDataState> MakeLevel(int number, const std::vector<std::vector<int>>& pattern,
                                                 std::vector<Hint> hints = {}) {
    auto level = std::make_shared<LevelDataState>();
    level->Level = number;
    for (const auto& cells : pattern) {
        Velmora::Tappel::Row row;
        for (int cell : cells) row.column.push_back(static_cast<EBoxType>(cell));
        level->ArrayBox.push_back(row);
    }
    level->ListHint = std::move(hints);
    return level;
}

class GameWorld : public ::testing::Test {
protected:
    using ObjectPoolManager = Tarnwell::Scripts::Utilities::ObjectPoolManager;

    GameWorld() {
        Engine::Render::RenderSystem::Main().ResetForTests();
        Engine::Render::Display::ResetForTests();  // 1080 x 1920
        Engine::Render::WorldRenderer::ResetForTests();
        Engine::Input::InputSystem::ResetForTests();
        Engine::Input::InputSystem::EnsureRegistered();
        Engine::Audio::SoundManager::Instance().ResetForTests();
        recording = &Engine::Audio::AudioDevice::Instance().UseSilent();

        Tarnwell::Scripts::RegisterCoreAssets();
        Velmora::Tappel::RegisterGameAssets();
        bus.DeclareSignal<Velmora::Tappel::Signals::GameWinSignal>();
        bus.Subscribe<Velmora::Tappel::Signals::GameWinSignal>([this] { ++wins; });
        bus.DeclareSignal<Tarnwell::Scripts::Utilities::UserDataLoadedSignal>();
        audio->Initialize();

        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        camera->SetOrthographicSize(Velmora::Tappel::GameLook::CameraOrthographicSize);
        camera->SetBackgroundColor(Engine::Color::FromBytes(Velmora::Tappel::GameLook::Background.R,
                                                            Velmora::Tappel::GameLook::Background.G,
                                                            Velmora::Tappel::GameLook::Background.B));
        cameraObject->AddComponent<Engine::Input::Physics2DRaycaster>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::Input::EventSystem>();
    }
    ~GameWorld() override {
        Engine::Render::RenderSystem::Main().SetBackend(nullptr);
        Engine::Input::InputSystem::ResetForTests();
        Engine::Render::RenderSystem::Main().ResetForTests();
        Engine::Render::Display::ResetForTests();
        Engine::Audio::SoundManager::Instance().ResetForTests();
    }

    // The board as the game manager takes it: spawned by key, given the
    // sound service and the bus.
    Level* SpawnBoard() {
        auto task = pools.Spawn<Level>(Velmora::Tappel::StringDefine::ObjectLevel);
        engine.Step();  // the template loads on a later frame
        EXPECT_TRUE(task.IsCompleted());
        Level* level = task.IsCompleted() ? task.Result() : nullptr;
        if (level != nullptr) {
            level->SoundServices = &sounds;
            level->SignalBus = &bus;
        }
        return level;
    }

    // Init and CreateMap, stepping frames until the build is done (the first
    // build loads the templates, one frame each).
    Level* Build(std::shared_ptr<LevelDataState> asset) {
        if (board == nullptr) board = SpawnBoard();
        if (board == nullptr) return nullptr;
        auto init = board->Init(&pools, nullptr, std::move(asset));
        EXPECT_TRUE(init.IsCompleted());
        auto map = board->CreateMap();
        for (int frame = 0; frame < 10 && !map.IsCompleted(); ++frame) engine.Step();
        EXPECT_TRUE(map.IsCompleted());
        if (map.IsCompleted()) map.Result();  // rethrows a failed build
        return board;
    }

    // Cell [i, j] of the grid.
    TargetObject& Cell(int i, int j) const { return *(*board->TargetObjectArray())(i, j); }
    TargetObject& PreviewCell(int i, int j) const { return *(*board->ResultObjectArray())(i, j); }
    EBoxType Colour(int i, int j) const { return Cell(i, j).GetBoxType(); }
    // The yellow gun of a column, the red gun of a row.
    Gun& YellowGun(int column) const {
        return *(*board->GunHorizontalArray())[static_cast<std::size_t>(column)];
    }
    Gun& RedGun(int row) const { return *(*board->GunVerticalArray())[static_cast<std::size_t>(row)]; }

    // A player's tap on a gun: press and release, one frame each.
    void Tap(const Gun& gun) {
        Engine::Input::TestDriver::TapWorld(gun.GetTransform()->Position());
        engine.Step(2);
    }
    // Long enough for any shot to end: the half-second wait, the bullet's
    // template and its 0.2-second move.
    void FinishShots() { engine.Step(60); }

    int Spawned(const char* key) const {
        Engine::GameObject* source = pools.LoadedTemplate(key);
        return source != nullptr ? pools.CountSpawned(source) : 0;
    }
    int Pooled(const char* key) const {
        Engine::GameObject* source = pools.LoadedTemplate(key);
        return source != nullptr ? pools.CountPooled(source) : 0;
    }
    // The clips the audio service started, in order.
    std::vector<std::string> StartedClips() const {
        std::vector<std::string> clips;
        for (const auto& call : recording->Calls(Engine::Audio::AudioCall::Start)) clips.push_back(call.Clip);
        return clips;
    }
    std::vector<std::string> Errors() const { return engine.Console().Messages(Engine::ConsoleLevel::Error); }

    Engine::Testing::HeadlessEngine engine;
    Engine::Audio::RecordingAudioBackend* recording = nullptr;
    std::shared_ptr<Engine::DI::DiContainer> container = Engine::DI::DiContainer::Create();
    Engine::DI::SignalBus bus;
    Tarnwell::Scripts::Models::SoundSetting soundSetting;
    Tarnwell::Scripts::Utilities::LogService log;
    Tarnwell::Scripts::AssetLibrary::GameAssets gameAssets;
    ObjectPoolManager pools{gameAssets, *container};
    std::unique_ptr<Tarnwell::Scripts::Utilities::AudioService> audio =
        std::make_unique<Tarnwell::Scripts::Utilities::AudioService>(bus, soundSetting, gameAssets, pools,
                                                                     log);
    Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices sounds;
    Engine::Camera* camera = nullptr;
    Level* board = nullptr;
    int wins = 0;
};

}  // namespace GameTests
