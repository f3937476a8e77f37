#pragma once
// A value between MinValue and MaxValue (0 and 1 by default), shown by a fill
// rectangle (its anchors span the value's share of its parent; a filled
// image is filled instead) and a handle (anchored at the value's place), and
// set by pressing or dragging along its area. WholeNumbers rounds the value.
// A change runs the value-changed listeners with the new value.
#include "engine/UI/Selectable.hpp"
#include "engine/UI/UIEvent.hpp"

namespace Engine::UI {

class Slider : public Selectable, public Input::IDragHandler, public Input::IBeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); runs the listeners when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's place from MinValue (0) to MaxValue (1).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(Input::PointerEventData& eventData) override;
    void OnBeginDrag(Input::PointerEventData& eventData) override;
    void OnDrag(Input::PointerEventData& eventData) override;
    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;

private:
    int Axis() const;
    bool Reversed() const;
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const Input::PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UIEvent<float> onValueChanged_;
};

}  // namespace Engine::UI
