#pragma once
// The layout system's roles. A layout rebuild (LayoutRebuilder) runs on a
// tree of rect transforms in four passes: the horizontal input (preferred
// sizes, children before parents), the horizontal layout (parents before
// children; on each object self-controllers before the other controllers),
// then the same two for the vertical axis.
namespace Engine::UI {

// Something with a size the layout takes into account (Image, Text, layout
// groups, LayoutElement). Sizes in canvas units; a negative value means "no
// opinion". Among the elements on one object, the highest LayoutPriority with
// a value wins (equal priorities: the largest value).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rect transforms during a layout rebuild.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller of its own rect transform (content size fitter, and the kit's
// widgets that size themselves).
class ILayoutSelfController : public ILayoutController {};

// An object a parent layout group leaves alone while IgnoreLayout is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine::UI
