#pragma once
// The settings popup: the sound, music and vibration switches show the
// settings controller's state and toggle it. Its switches play no click sound
// and track no click (the only template popup that does not); its view's
// destruction is reported like every other screen's.
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"
#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSettingPopupView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinSettingPopupPresenter : public SkerrinBasePopupPresenter<SkerrinSettingPopupView> {
public:
    using Inject =
        Engine::DI::Deps<Engine::DI::SignalBus&, Models::Controllers::SkerrinSettingDataController&>;
    SkerrinSettingPopupPresenter(Engine::DI::SignalBus& signalBus,
                                 Models::Controllers::SkerrinSettingDataController& skerrinSettingDataController);

    Engine::Async::Task<> BindData() override;

protected:
    void OnViewReady() override;

    void InitButton();
    void OnClickSoundButton();
    void OnClickMusicButton();
    void OnVibrationButton();

    Models::Controllers::SkerrinSettingDataController& skerrinSettingDataController_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
