/*
 * Keeps a number within a range and maps it both ways between the value and a place along one
 * axis. Setters and pointer input go through Set, which clamps, stores, redraws and then notifies.
 * Pointer input reaches it through UpdateDrag, which turns a screen position into a share from 0
 * to 1. UpdateVisuals goes the other way, turning the share into anchors or a fill amount, so both
 * must treat reversed directions alike.
 */
#include "engine/UI/Slider.hpp"

#include <cmath>

#include "engine/Math/Mathf.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Engine::UI {

Slider::Slider(const Slider& other)
    : Selectable(other),
      Input::IDragHandler(),
      Input::IBeginDragHandler(),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      value_(other.value_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_),
      onValueChanged_(other.onValueChanged_) {}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its place has moved: 5 in 0 to 10 sits at
    // 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

// The value stays the same, so no listener runs.
void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would make the share a division by zero; it counts as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

// The comparison uses the clamped value, so asking for 3 when the value is already at a maximum of
// 1 changes nothing and notifies nobody. Listeners run last and so see the stored value and
// updated visuals.
void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            // The rectangle keeps its anchors here and Direction is not applied, so the side the
            // fill grows from is up to the image.
            image->SetFillAmount(normalized);
        } else {
            // The fill spans its parent fully across the other axis. A share of 0.3 gives anchors
            // 0 to 0.3 along the value's axis, or 0.7 to 1 when reversed.
            Vector2 anchorMin = Vector2::Zero(), anchorMax = Vector2::One();
            if (Reversed())
                anchorMin[axis] = 1.0f - normalized;
            else
                anchorMax[axis] = normalized;
            fill->SetAnchorMin(anchorMin);
            fill->SetAnchorMax(anchorMax);
        }
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin = Vector2::Zero(), anchorMax = Vector2::One();
        // Equal anchors pin the handle to one point along the axis, while it still stretches with
        // its parent across it.
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const Input::PointerEventData& eventData) {
    // The area the value runs along: the handle's or the fill's parent, else the slider.
    const RectTransform* area = GetRectTransform();
    // Anchors are relative to the parent, so measuring the pointer in that same rectangle puts the
    // handle where the pointer is.
    if (RectTransform* handle = handleRect_.Get();
        handle && handle->Parent() && handle->Parent()->AsRectTransform())
        area = handle->Parent()->AsRectTransform();
    else if (RectTransform* fill = fillRect_.Get();
             fill && fill->Parent() && fill->Parent()->AsRectTransform())
        area = fill->Parent()->AsRectTransform();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.Position, local))
        return;
    const Engine::Rect rect = area->GetRect();
    const int axis = Axis();
    const float size = rect.Size()[axis];
    if (size <= 0.0f) return;
    // Measured from the rectangle's lower edge: with an area from -100 to 100, a local 50 gives
    // 150 / 200 = 0.75, or 0.25 when reversed. Clamping holds the end value while the pointer is
    // beyond the area.
    float normalized = Mathf::Clamp01((local[axis] - rect.Position()[axis]) / size);
    if (Reversed()) normalized = 1.0f - normalized;
    SetNormalizedValue(normalized);
}

void Slider::OnPointerDown(Input::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base handler returns nothing to say whether it accepted the press, so its conditions are
    // tested again before the value jumps to the pointer.
    if (eventData.Button != Input::PointerButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

// Taking the drag's start keeps a scroll view around the slider from taking the drag.
void Slider::OnBeginDrag(Input::PointerEventData& eventData) {
    (void)eventData;
}

void Slider::OnDrag(Input::PointerEventData& eventData) {
    if (eventData.Button != Input::PointerButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::VisitReferences(ReferenceVisitor& visit) {
    Selectable::VisitReferences(visit);
    visit(fillRect_);
    visit(handleRect_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so enabling never runs the listeners.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace Engine::UI
