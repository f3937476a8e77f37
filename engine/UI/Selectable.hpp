#pragma once
// The base of the controls the pointer works (Button, Toggle, Slider). A
// selectable is interactable when its own flag is on and no canvas group
// above it turns interaction off; a non-interactable one ignores the pointer
// (its handlers stay on the object, so other components there still get the
// events).
//
// Colour transition: the target graphic (by default the graphic on the same
// object) is tinted by the colour of the current state: normal, highlighted
// (pointer over it), pressed (pointer held down on it) or disabled (not
// interactable). The tint changes at once; the state is checked again after
// every late update, so a canvas group's change shows within the frame.
#include "engine/Input/PointerEvents.hpp"
#include "engine/Math/Color.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Multiplies the state colours (1 to 5).
    float ColorMultiplier = 1.0f;

    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public UIBehaviour,
                   public Input::IPointerDownHandler,
                   public Input::IPointerUpHandler,
                   public Input::IPointerEnterHandler,
                   public Input::IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    // The own flag.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag and the canvas groups above allow interaction.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;

    void OnPointerDown(Input::PointerEventData& eventData) override;
    void OnPointerUp(Input::PointerEventData& eventData) override;
    void OnPointerEnter(Input::PointerEventData& eventData) override;
    void OnPointerExit(Input::PointerEventData& eventData) override;

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool IsPointerDown() const { return pointerDown_; }
    bool IsPointerInside() const { return pointerInside_; }
    // Shows the current state; instant changes only.
    void RefreshState();
    virtual void DoStateTransition(SelectionState state);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasShownState_ = false;
    SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace Engine::UI
