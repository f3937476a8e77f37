/*
 * Stores layout sizes set by hand and asks for a rebuild when one really changes. The setters go
 * through a shared compare-and-assign helper, so writing the same value again costs no layout
 * work. The rebuild request starts at this object's rect, from where LayoutRebuilder climbs to the
 * enclosing layout groups.
 */
#include "engine/UI/Layout/LayoutElement.hpp"

#include "engine/UI/Layout/LayoutRebuilder.hpp"

namespace Engine::UI {

namespace {
template <class T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

// Has no active check of its own, so the request made from OnDisable also gets through.
void LayoutElement::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (Change(ignoreLayout_, ignore)) SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
    if (Change(minWidth_, value)) SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
    if (Change(minHeight_, value)) SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
    if (Change(preferredWidth_, value)) SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
    if (Change(preferredHeight_, value)) SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
    if (Change(flexibleWidth_, value)) SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
    if (Change(flexibleHeight_, value)) SetDirty();
}
void LayoutElement::SetLayoutPriority(int priority) {
    if (Change(layoutPriority_, priority)) SetDirty();
}

}  // namespace Engine::UI
