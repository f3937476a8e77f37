/*
 * Builds the loading scene and the main scene in code and registers both under their scene names.
 * The two builders take the same steps: a camera, a root canvas, one view under the canvas's show
 * root, and a scene context whose installer is handed that canvas. The canvas has to exist before
 * the view and the context, since both are given it. Nothing is kept here between builds; what a
 * builder makes lives on in the scene's objects.
 */
#include "game/Assets/GameScenes.hpp"

#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/DI/Context.hpp"
#include "engine/Input/Physics2DRaycaster.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "game/Assets/GameLook.hpp"
#include "game/Assets/GameScreenTemplates.hpp"
#include "game/Scenes/Loading/LoadingSceneInstaller.hpp"
#include "game/Scenes/Loading/LoadingScenePresenter.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Scenes/Main/MainSceneInstaller.hpp"

namespace Velmora::Tappel::GameScenes {

using namespace Engine;
using Tarnwell::Scripts::UIModule::RootUICanvas;

namespace {

// The camera that looks at the board; in the loading scene it only clears
// the screen to the game's background.
void AddCamera(bool pointsAtBoard) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographicSize(GameLook::CameraOrthographicSize);
    camera->SetBackgroundColor(
        Color::FromBytes(GameLook::Background.R, GameLook::Background.G, GameLook::Background.B));
    // The raycaster carries pointer presses to 2D colliders, which is how a tap reaches
    // Gun::OnPointerDown. Without it the board would show but not answer taps.
    if (pointsAtBoard) cameraObject->AddComponent<Input::Physics2DRaycaster>();
}

Transform* AddRoot(const char* name, Transform* canvas) {
    GameObject* root = UI::DefaultControls::CreateUIObject(name, canvas);
    UI::RectTransformUtility::Stretch(root->GetComponent<RectTransform>());
    return root->GetTransform();
}

RootUICanvas* AddRootCanvas() {
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("RootUICanvas", {1080.0f, 1920.0f}, 0.5f);
    auto* root = canvas->GetGameObject()->AddComponent<RootUICanvas>();
    Transform* transform = canvas->GetTransform();
    root->rootUIShowTransform = AddRoot("ShowScreens", transform);
    root->rootUIClosedTransform = AddRoot("ClosedScreens", transform);
    root->rootUIOverlayTransform = AddRoot("Overlay", transform);
    return root;
}

// A view placed in the scene under the show root, named by its screen key.
void AddView(RootUICanvas& canvas, const char* key, void (*build)(GameObject&)) {
    GameObject* view = UI::DefaultControls::CreateUIObject(key, canvas.RootUIShowTransform());
    build(*view);
}

template <class TInstaller>
void AddSceneContext(RootUICanvas& canvas) {
    GameObject* context = GameObject::Create("SceneContext");
    auto* installer = context->AddComponent<TInstaller>();
    // Set before the SceneContext component is added, so the installer already holds its canvas at
    // whatever moment the context turns to it.
    installer->rootUICanvas = &canvas;
    context->AddComponent<DI::SceneContext>();
}

void BuildLoadingScene(Scene) {
    AddCamera(false);
    RootUICanvas* canvas = AddRootCanvas();
    AddView(*canvas, Scenes::Loading::LoadingScenePresenter::ScreenKey, GameScreenTemplates::BuildLoadingScreenView);
    AddSceneContext<Scenes::Loading::LoadingSceneInstaller>(*canvas);
}

void BuildMainScene(Scene) {
    AddCamera(true);
    RootUICanvas* canvas = AddRootCanvas();
    AddView(*canvas, GamePlayScreenPresenter::ScreenKey, GameScreenTemplates::BuildGamePlayScreenView);
    AddSceneContext<Scenes::Main::MainSceneInstaller>(*canvas);
}

}  // namespace

void Register() {
    // One test stands for both scenes because they are registered together below; a second call
    // leaves the scene manager and the catalog untouched.
    if (SceneManager::IsSceneRegistered(MainScene)) return;
    SceneManager::RegisterScene(LoadingScene, BuildLoadingScene);
    SceneManager::RegisterScene(MainScene, BuildMainScene);
    // The catalog is given only the name, while the builder stays with the scene manager, so both
    // calls must use the same constant.
    Assets::AssetCatalog::AddScene(LoadingScene);
    Assets::AssetCatalog::AddScene(MainScene);
}

}  // namespace Velmora::Tappel::GameScenes
