#pragma once
// The base component of every list-item view: a scene component that is a
// UI view, with nothing of its own. Item views derive from it and add their
// widget fields.
#include "core/Scripts/UIModule/IUIView.hpp"
#include "engine/Scene/Component.hpp"

namespace Tarnwell::Scripts::UIModule {

class TViewComponent : public Engine::Component, public IUIView {};

}  // namespace Tarnwell::Scripts::UIModule
