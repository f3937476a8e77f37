#pragma once
// A button that waits for a rewarded ad: bound to a placement it turns
// non-interactable and, from the next frame on, checks once per frame whether
// the ads facade has a rewarded ad ready there; once one is, it turns
// interactable and stops checking.
//
//     skip->OnViewReady(adService);          // the owning presenter's view-ready step
//     skip->BindData("skip_level");          // every opening
//     skip->Dispose();                       // every close and hide
//
// One wait at a time: a new binding ends the previous wait, Dispose ends the
// current one, and a destroyed button ends its own; a wait never touches a
// button that is gone.
#include <optional>
#include <string>

#include "engine/Async/CancellationToken.hpp"
#include "engine/UI/Button.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices {
class SkerrinAdServiceWrapper;
}

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinAdsButton : public Engine::UI::Button {
public:
    SkerrinAdsButton() = default;
    // A copy keeps the facade and starts without a wait.
    SkerrinAdsButton(const SkerrinAdsButton& other) : Button(other), adServices(other.adServices) {}
    SkerrinAdsButton& operator=(const SkerrinAdsButton&) = delete;

    // Handed over by the owning presenter.
    ThirdPartyServices::SkerrinAdServiceWrapper* adServices = nullptr;

    void OnViewReady(ThirdPartyServices::SkerrinAdServiceWrapper& adService) { adServices = &adService; }
    void BindData(const std::string& place);
    // Ends the current wait, if any.
    void Dispose();

    // The current wait's source; empty when none runs or after Dispose.
    const std::optional<Engine::Async::CancellationTokenSource>& Cts() const { return cts_; }

protected:
    void OnDestroy() override {
        Dispose();
        Button::OnDestroy();
    }

private:
    std::optional<Engine::Async::CancellationTokenSource> cts_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
