#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport
// (by default the scroll rect's own rectangle; put a RectMask2D on it to clip
// the content), horizontally and/or vertically.
//
// Movement type: Unrestricted lets the content go anywhere; Elastic lets it
// be dragged past the edges with growing resistance and springs it back
// (Elasticity: the spring's time in seconds); Clamped keeps it inside. With
// Inertia the content keeps its release velocity, decaying by
// DecelerationRate per second (the velocity's share left after one second).
// The motion runs after each late update in real (unscaled) time; the value
// changed listeners hear the normalised position whenever the content moved.
//
// Normalised position: 0 shows the content's left/bottom edge, 1 its
// right/top edge.
#include "engine/Input/PointerEvents.hpp"
#include "engine/Math/Rect.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/UI/UIBehaviour.hpp"
#include "engine/UI/UIEvent.hpp"

namespace Engine::UI {

class ScrollRect : public UIBehaviour,
                   public Input::IBeginDragHandler,
                   public Input::IDragHandler,
                   public Input::IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Null: the scroll rect's own rectangle.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(Input::PointerEventData& eventData) override;
    void OnDrag(Input::PointerEventData& eventData) override;
    void OnEndDrag(Input::PointerEventData& eventData) override;
    void VisitReferences(ReferenceVisitor& visit) override;

    // The motion of one frame of dt seconds (what late update runs).
    void StepMotion(float deltaTime);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 Min;
        Vector2 Max;
        Vector2 Size() const { return Max - Min; }
        Vector2 Center() const { return (Min + Max) * 0.5f; }
    };

    RectTransform* ViewRect() const;
    // The viewport's rectangle and the content's bounds in the viewport's
    // space (a content smaller than the viewport counts as the viewport's size).
    void ComputeBounds(Bounds& view, Bounds& content) const;
    void UpdateBounds() { ComputeBounds(viewBounds_, contentBounds_); }
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedOnAxis(int axis) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    UIEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Bounds viewBounds_;
    Bounds contentBounds_;
    Vector2 previousPosition_;
    Bounds previousViewBounds_;
    Bounds previousContentBounds_;
    bool hasPrevious_ = false;
};

}  // namespace Engine::UI
