#pragma once
// The reward fly-in: a handful of pooled items burst out of a start rectangle
// (a buy button, a reward cell) and fly one after another to the first active
// flying-item target of TView under the current root canvas (normally the coin
// counter), or to an explicit target.
//
//     co_await flying.PlayAnimation<SkerrinCurrencyView>(buttonRect);
//
// The task ends timeAnim + 0.08 s after the items have burst out; when more
// than one item flies, the later ones are still in the air then and return to
// their pool as they land. It fails (nothing spawned) when no active TView is
// under the root canvas, and when the item template cannot be loaded. The
// animation is decoration: callers that grant something must grant it
// whatever happens to the flight.
//
// Items are spawned through the object pool under the root canvas's overlay
// transform. All waits and tweens run in scaled game time. Main thread only.
#include <string>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Math/Bounds.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Scene/Transform.hpp"
#include "template/Scenes/Common/SkerrinFlyingAnimationView.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinFlyingAnimationController {
public:
    static constexpr const char* DefaultItemKey = "SkerrinFlyingAnimationItem";
    static constexpr float BurstPunchFactor = 0.3f;
    static constexpr float BurstPunchSeconds = 0.5f;
    static constexpr int BurstPunchVibrato = 2;
    static constexpr float BurstPunchElasticity = 0.5f;
    static constexpr double BurstSeconds = 0.25;
    static constexpr double FlyingInterval = 0.08;

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Tarnwell::Scripts::AssetLibrary::IGameAssets&>;
    SkerrinFlyingAnimationController(Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                     Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets)
        : screenManager_(screenManager), gameAssets_(gameAssets) {}

    // minAmount to maxAmount - 1 items (6 to 9 by default) fly in timeAnim
    // seconds each; itemKey "" is the default item.
    template <class TView>
    Engine::Async::Task<> PlayAnimation(Engine::RectTransform* startPointRect, int minAmount = 6,
                                        int maxAmount = 10, float timeAnim = 1.0f,
                                        Engine::Transform* target = nullptr, std::string itemKey = "") {
        TView* view = FirstActiveView<TView>();
        if (view == nullptr) return Engine::Async::FromException(Engine::EmptySequenceError());
        Engine::Transform* end = target != nullptr ? target : view->TargetFlyingAnimation();
        if (end == nullptr) return Engine::Async::CompletedTask();
        return Fly(Engine::Ref<Engine::RectTransform>(startPointRect), end->Position(), minAmount, maxAmount,
                   timeAnim, std::move(itemKey));
    }

private:
    template <class TView>
    TView* FirstActiveView() const {
        Tarnwell::Scripts::UIModule::RootUICanvas* canvas = screenManager_.RootUICanvas();
        if (canvas == nullptr || canvas->GetGameObject() == nullptr) return nullptr;
        return canvas->GetGameObject()->template GetComponentInChildren<TView>(false);
    }

    Engine::Async::Task<> Fly(Engine::Ref<Engine::RectTransform> startPointRect, Engine::Vector3 endPosition,
                              int minAmount, int maxAmount, float timeAnim, std::string itemKey);
    Engine::Async::Task<> DoFlyingItems(std::vector<Engine::Ref<Engine::GameObject>> listItem,
                                        double flyingTime, Engine::Vector3 endUiPos, float timeAnim);
    // An invisible box under the overlay transform at the rectangle's world
    // position and of its size; the caller destroys it.
    Engine::GameObject* CreateTempBoxCollider(Engine::RectTransform& startPointRect,
                                              Engine::Transform* overlay) const;

    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
