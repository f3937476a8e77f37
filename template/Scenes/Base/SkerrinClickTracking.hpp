#pragma once
// Click tracking over one of the screen flow's presenter bases. Constructing
// it makes sure the click-tracking service exists; its view-ready step runs
// the base's own step, then binds every button of the view that is active at
// that moment to the click sound and the button_click event
// (SkerrinBaseScreenUtils). The template's screen and popup bases are this
// over the framework's screen and popup bases.
#include <utility>

#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

template <class TFlowBase>
class SkerrinClickTracking : public TFlowBase {
public:
    template <class... TArgs>
    explicit SkerrinClickTracking(TArgs&&... args) : TFlowBase(std::forward<TArgs>(args)...) {
        SkerrinBaseScreenUtils::Init();
    }

protected:
    void OnViewReady() override {
        TFlowBase::OnViewReady();
        SkerrinBaseScreenUtils::BindActiveButtonsOf(*this->View);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
