/*
 * Extends the template's home presenter with one behaviour of its own, the extra step on a play
 * click; the rest of the screen's work stays in the base. Inject names the constructor's parameter
 * types in the same order, so a change to one has to be made in the other.
 */
#pragma once
// The game's simple home screen: its play button opens the in-level screen.
// Nothing in the game opens it; its view template "HomeSimpleScreenView" is
// the template's simple home layout.
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Deps.hpp"
#include "game/GameManager.hpp"
#include "engine/DI/SignalBus.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace Velmora::Tappel::Scenes::Main {

class HomeSimpleScreenPresenter : public Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinHomeSimpleScreenPresenter {
    using Base = Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinHomeSimpleScreenPresenter;

public:
    using SkerrinInventoryDataController =
        Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinInventoryDataController;
    using SkerrinSoundServices = Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices;

    static constexpr const char* ScreenKey = "HomeSimpleScreenView";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Engine::DI::DiContainer&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&, SkerrinInventoryDataController&,
                                    SkerrinSoundServices&, GameManager&>;
    // The first four arguments go to the base, which also holds the screenManager_ that the play
    // click uses. The last two are kept here as references, so both objects must outlive the
    // presenter.
    HomeSimpleScreenPresenter(Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
                              Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                              SkerrinInventoryDataController& inventoryDataController,
                              SkerrinSoundServices& soundServices, GameManager& gameManager)
        : Base(signalBus, diContainer, screenManager, inventoryDataController),
          soundServices_(soundServices),
          gameManager_(gameManager) {}

protected:
    // Only forwards, so what happens when the view is ready is decided by the template alone.
    void OnViewReady() override { Base::OnViewReady(); }
    // Replaces the template's play step, so the override has to call the base version itself for
    // that step to run.
    void OnClickPlay() override;

private:
    SkerrinSoundServices& soundServices_;
    GameManager& gameManager_;
};

}  // namespace Velmora::Tappel::Scenes::Main
