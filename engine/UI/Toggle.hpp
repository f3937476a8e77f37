#pragma once
// An on/off control: a left click flips IsOn (when active and interactable)
// and runs the value-changed listeners with the new value. The check-mark
// graphic is shown while on and hidden while off.
#include "engine/UI/Selectable.hpp"
#include "engine/UI/UIEvent.hpp"

namespace Engine::UI {

class Toggle : public Selectable, public Input::IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    // Runs the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return onValueChanged_; }

    Graphic* CheckMark() const { return checkMark_.Get(); }
    void SetCheckMark(Graphic* graphic);

    void OnPointerClick(Input::PointerEventData& eventData) override;
    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckMark();

    bool isOn_ = false;
    Ref<Graphic> checkMark_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace Engine::UI
