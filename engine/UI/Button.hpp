#pragma once
// A button: a left click on it runs its click listeners, when it is active
// and interactable (see Selectable). A non-interactable button runs none, but
// the click still reaches the other click handlers on its object.
//
//     auto token = button->OnClick().AddListener([this] { Play(); });
//     button->OnClick().RemoveListener(token);
//     button->OnClick().RemoveAllListeners();
//     button->Click();   // in tests: as a pointer click
#include "engine/UI/Selectable.hpp"
#include "engine/UI/UIEvent.hpp"

namespace Engine::UI {

class Button : public Selectable, public Input::IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other)
        : Selectable(other), Input::IPointerClickHandler(), onClick_(other.onClick_) {}

    UIEvent<>& OnClick() { return onClick_; }

    // What a left pointer click does: runs the listeners when active and interactable.
    void Click();
    void OnPointerClick(Input::PointerEventData& eventData) override;

private:
    UIEvent<> onClick_;
};

}  // namespace Engine::UI
