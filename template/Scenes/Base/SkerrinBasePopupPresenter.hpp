#pragma once
// The template's popup bases: the screen flow's popup bases plus the click
// tracking of the screen bases (SkerrinClickTracking).
#include "core/Scripts/UIModule/BasePopupPresenter.hpp"
#include "template/Scenes/Base/SkerrinClickTracking.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

// Without a model: made from the signal bus; with one: from the signal bus
// and the log service, as the framework's bases are.
template <class TView, class TModel = void>
class SkerrinBasePopupPresenter
    : public SkerrinClickTracking<Tarnwell::Scripts::UIModule::BasePopupPresenter<TView, TModel>> {
    using Tracked = SkerrinClickTracking<Tarnwell::Scripts::UIModule::BasePopupPresenter<TView, TModel>>;

public:
    using Tracked::Tracked;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
