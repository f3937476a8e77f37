/*
 * Moves a content rect inside a view rect by dragging, inertia and a spring back to the edges.
 * Drag events place the content directly, while the late update step glides or springs it when no
 * drag is on, measures the drag's velocity and reports changes. Both work on cached bounds in the
 * view's local space, so UpdateBounds has to run before CalculateOffset is asked how far the
 * content has left an edge. Normalized positions express the same bounds as a fraction of the
 * hidden length.
 */
#include "engine/UI/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/FrameLoop/Time.hpp"
#include "engine/Math/Mathf.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Engine::UI {

namespace {
// Resistance when dragged past an edge: the further out, the less it follows.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the stretch and stays below viewSize in length: a pull of 100
    // in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// A critically damped spring towards target (velocity is carried between calls).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps the division below finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides are equal when the output has passed the target, from below or from above; it
    // then lands on the target and stops instead of swinging back.
    if ((target - current > 0.0f) == (output > target)) {  // overshot
        output = target;
        velocity = 0.0f;
    }
    return output;
}

bool Same(const Vector2& a, const Vector2& b) {
    return a == b;
}
}  // namespace

// Takes over settings, references and the change event; drag state, velocity and the values
// remembered from the last step are not taken from other.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      Input::IBeginDragHandler(),
      Input::IDragHandler(),
      Input::IEndDragHandler(),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      onValueChanged_(other.onValueChanged_) {}

RectTransform* ScrollRect::ViewRect() const {
    return viewport_ ? viewport_.Get() : GetRectTransform();
}

// Measures both rects in the view's local space. Without a view rect both bounds are empty;
// without content only the content's are.
void ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
    view = {};
    content = {};
    const RectTransform* viewRect = ViewRect();
    if (!viewRect) return;
    const Engine::Rect r = viewRect->GetRect();
    view = {r.Min(), r.Max()};
    const RectTransform* contentRect = content_.Get();
    if (!contentRect) return;
    bool first = true;
    for (const Vector3& corner : contentRect->GetWorldCorners()) {
        const Vector3 local = viewRect->InverseTransformPoint(corner);
        const Vector2 p(local.X, local.Y);
        content.Min = first ? p : Vector2::Min(content.Min, p);
        content.Max = first ? p : Vector2::Max(content.Max, p);
        first = false;
    }
    // A content smaller than the view: as large as the view, placed by its pivot.
    Vector2 size = content.Size(), centre = content.Center();
    // Example: in a view from 0 to 100, content from 60 to 100 with pivot 1 has an excess of 60.
    // Its centre moves from 80 to 50 and its size becomes 100, so the edge at the pivot stays at
    // 100.
    const Vector2 excess = view.Size() - size;
    const Vector2 pivot = contentRect->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = view.Size()[axis];
        }
    }
    content = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes the gap left if the content moved by delta. With a view of 0
// to 100 and content of -200 to 100, a delta of -30 puts the upper edge at 70 and gives +30.
// ComputeBounds makes the content at least as long as the view, so an axis has a gap on one side
// at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float min = contentBounds_.Min[axis] + delta[axis];
        const float max = contentBounds_.Max[axis] + delta[axis];
        const float maxOffset = viewBounds_.Max[axis] - max;
        const float minOffset = viewBounds_.Min[axis] - min;
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // A disabled axis keeps its present position, whatever the caller computed for it.
    if (!horizontal_) position.X = current.X;
    if (!vertical_) position.Y = current.Y;
    if (position.X == current.X && position.Y == current.Y) return;
    content->SetAnchoredPosition(position);
    // Later CalculateOffset calls read the cached bounds, which must match the new position.
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(Input::PointerEventData& eventData) {
    if (eventData.Button != Input::PointerButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position, local))
        return;
    // The drag is measured from these two start values, so the rubber resistance of one event does
    // not add up over the next ones.
    pointerStartLocal_ = local;
    contentStartPosition_ = content_->AnchoredPosition();
    // Set only once the pointer was converted; until then OnDrag ignores the gesture.
    dragging_ = true;
}

void ScrollRect::OnDrag(Input::PointerEventData& eventData) {
    if (!dragging_ || eventData.Button != Input::PointerButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position, local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The offset brings the wanted position back to the edge; elastic movement then lets part of
    // the pull through. Pulled 100 past the edge of a view of 100, the content ends about 35.5
    // past it.
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(Input::PointerEventData& eventData) {
    if (eventData.Button != Input::PointerButton::Left) return;
    // The velocity is kept, so with inertia the content glides on from the drag's speed.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
    // The next step then only records its values, so the time spent disabled yields neither a
    // velocity nor a change event.
    hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
    StepMotion(Time::UnscaledDeltaTime());
}

void ScrollRect::StepMotion(float deltaTime) {
    RectTransform* content = content_.Get();
    // A step without time is skipped, since the drag velocity below divides by deltaTime.
    if (!content || deltaTime <= 0.0f) return;
    UpdateBounds();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && (!Same(offset, Vector2::Zero()) || !Same(velocity_, Vector2::Zero()))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is worked out anew from the current offset each step, while velocity_
                // carries the spring's speed from one step to the next.
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, deltaTime);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: at 0.1, a speed of 200 drops to 20 in a second.
                velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                // The decay alone would never reach zero, so speeds below 1 are cut to end the
                // motion.
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Checks the planned position before it is applied, so clamped content does not show a
            // gap even for one frame.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && hasPrevious_) {
        const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / deltaTime;
        // Blends towards the measured speed, by a fifth at a deltaTime of 0.02, so one jerky frame
        // does not decide the speed at release.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
    }
    const Vector2 now = content->AnchoredPosition();
    // The bounds are compared too, so resizing the view or the content also counts as a change.
    const bool changed = !hasPrevious_ || !Same(now, previousPosition_) ||
                         !Same(viewBounds_.Min, previousViewBounds_.Min) ||
                         !Same(viewBounds_.Max, previousViewBounds_.Max) ||
                         !Same(contentBounds_.Min, previousContentBounds_.Min) ||
                         !Same(contentBounds_.Max, previousContentBounds_.Max);
    previousPosition_ = now;
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    // Runs after the previous values are stored, so a move made by a listener is noticed in the
    // next step.
    if (changed && hasPrevious_) onValueChanged_.Invoke(NormalizedPosition());
    hasPrevious_ = true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view, content;
    ComputeBounds(view, content);
    const float contentSize = content.Size()[axis], viewSize = view.Size()[axis];
    // With nothing hidden the division below would be by zero, so the answer is just 0 or 1.
    if (contentSize <= viewSize) return view.Min[axis] > content.Min[axis] ? 1.0f : 0.0f;
    // View 0 to 100 and content -150 to 150 give 150 / 200 = 0.75. The result is not clamped and
    // leaves 0 to 1 while the content is pulled past an edge.
    return (view.Min[axis] - content.Min[axis]) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    const float hiddenLength = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // The reverse of NormalizedOnAxis: 0.75 with a hidden length of 200 wants the content's lower
    // edge 150 below the view's. The anchored position then shifts by the distance still missing.
    const float contentBoundsMinPosition = viewBounds_.Min[axis] - value * hiddenLength;
    Vector2 position = content->AnchoredPosition();
    const float newPosition = position[axis] + contentBoundsMinPosition - contentBounds_.Min[axis];
    if (std::fabs(newPosition - position[axis]) > 0.01f) {
        position[axis] = newPosition;
        content->SetAnchoredPosition(position);
        // Stops a running glide on this axis, which would otherwise carry the content away from
        // the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.X, 0);
    SetNormalizedPosition(position.Y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 1);
}

void ScrollRect::VisitReferences(ReferenceVisitor& visit) {
    UIBehaviour::VisitReferences(visit);
    visit(content_);
    visit(viewport_);
}

}  // namespace Engine::UI
