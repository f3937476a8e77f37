#pragma once
// Button handlers of a presenter, cut off once the presenter is gone: a view
// may outlive its presenter (the screen manager forgets its presenters when a
// new scene starts loading, before the old scene's views are unloaded).
//
//     class HomePresenter : ... {
//         Scenes::ClickBinding clicks;
//         void OnViewReady() override { ...; clicks.Bind(View->PlayButton.Get(), [this] { OnClickPlay(); }); }
//     };
#include <functional>
#include <memory>
#include <utility>

#include "engine/UI/Button.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class ClickBinding {
public:
    ClickBinding() = default;
    // A copy of a presenter binds its own buttons.
    ClickBinding(const ClickBinding&) : ClickBinding() {}
    ClickBinding& operator=(const ClickBinding&) { return *this; }

    // Adds handler to the button's clicks; a null button binds nothing.
    void Bind(Engine::UI::Button* button, std::function<void()> handler) const {
        if (button == nullptr) return;
        button->OnClick().AddListener(Guard(std::move(handler)));
    }
    // The handler, run only while the owner lives.
    std::function<void()> Guard(std::function<void()> handler) const {
        std::weak_ptr<char> alive = alive_;
        return [alive, handler = std::move(handler)] {
            if (!alive.expired()) handler();
        };
    }

    // Expires with the owner; for the owner's own routines.
    std::weak_ptr<char> Lifetime() const { return alive_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
