#pragma once
// The loading screen of the game's loading scene, attached to the view
// "LoadingScreenView" placed in the scene. It runs the template's loading
// sequence unchanged and goes on to "1.MainScene".
#include <string>

#include "template/Scenes/Loading/SkerrinLoadingScreenPresenter.hpp"

namespace Velmora::Tappel::Scenes::Loading {

class LoadingScenePresenter : public Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenPresenter {
    using Base = Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenPresenter;

public:
    static constexpr const char* ScreenKey = "LoadingScreenView";
    static constexpr const char* MainSceneName = "1.MainScene";

    using Inject = Base::Inject;
    using Base::Base;

    std::string NextSceneName() const override { return MainSceneName; }
    Engine::Async::Task<> BindData() override { return Base::BindData(); }
};

}  // namespace Velmora::Tappel::Scenes::Loading
