#include "template/Scenes/Common/SkerrinAdsButton.hpp"

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Scene/Ref.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void SkerrinAdsButton::BindData(const std::string& place) {
    // A second binding without a close in between replaces the first wait
    // instead of running beside it.
    Dispose();
    cts_.emplace();
    SetInteractable(false);
    Engine::Ref<SkerrinAdsButton> self(this);
    auto ready = [self, place] {
        if (!self) return true;
        if (self->adServices == nullptr || !self->adServices->IsRewardedAdReady(place)) return false;
        self->SetInteractable(true);
        return true;
    };
    Engine::Async::WaitUntil(ready, cts_->Token()).Forget();
}

void SkerrinAdsButton::Dispose() {
    if (!cts_) return;
    cts_->Dispose();
    cts_.reset();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
