#pragma once
// The UI module in one include.
//
// Screen-space canvases (Canvas, fitted to the display by CanvasScaler) hold
// trees of rect-transform objects carrying graphics (Image, RawImage, Text,
// custom Graphic subclasses), controls (Button, Toggle, Slider, ScrollRect)
// and layout components (horizontal, vertical and grid layout groups,
// LayoutElement, ContentSizeFitter). CanvasGroup fades, locks or lets the
// pointer through a subtree; RectMask2D clips one. A GraphicRaycaster on a
// canvas answers the event system's pointer raycasts; the controls implement
// the pointer handler interfaces of engine/Input/PointerEvents.hpp.
//
// Frame work (UISystem): in the layout-rebuild phase, root canvases follow
// the display and marked layouts are rebuilt; in the render phase, render
// passes draw world texts (order 50), canvases (100) and immediate-mode
// labels (GUI, 1000) over the world (0).
//
// Long lists and grids show through the recycling views
// (RecyclingListView, RecyclingGridView, BoundItemList), which keep only the
// visible items' holders alive.
//
// Build objects with DefaultControls (CreateCanvas, CreateUIObject,
// CreateImage, CreateText, CreateButton) or by adding the components to
// objects with a rect transform.

// Button: click listeners
#include "engine/UI/Button.hpp"
// Canvas: the root of a UI tree drawn over the world
#include "engine/UI/Canvas.hpp"
// CanvasGroup: a subtree faded, locked or let through
#include "engine/UI/CanvasGroup.hpp"
// CanvasScaler: the root canvas's scale factor
#include "engine/UI/CanvasScaler.hpp"
// DefaultControls: building UI by code
#include "engine/UI/DefaultControls.hpp"
// GUI: immediate-mode debug labels
#include "engine/UI/GUI.hpp"
// Graphic: the base of everything a canvas draws
#include "engine/UI/Graphic.hpp"
// GraphicRaycaster: a canvas's pointer raycasts
#include "engine/UI/GraphicRaycaster.hpp"
// Image: a sprite over the rectangle
#include "engine/UI/Image.hpp"
// ContentSizeFitter: a rectangle sized from its layout
#include "engine/UI/Layout/ContentSizeFitter.hpp"
// which rect values a layout drives
#include "engine/UI/Layout/DrivenRectTransformTracker.hpp"
// GridLayoutGroup: children in a grid of cells
#include "engine/UI/Layout/GridLayoutGroup.hpp"
// children in a row or a column
#include "engine/UI/Layout/HorizontalOrVerticalLayoutGroup.hpp"
// LayoutElement: layout sizes given by hand
#include "engine/UI/Layout/LayoutElement.hpp"
// the layout system's roles
#include "engine/UI/Layout/LayoutInterfaces.hpp"
// LayoutRebuilder: marked layouts rebuilt
#include "engine/UI/Layout/LayoutRebuilder.hpp"
// LayoutUtility: reading layout sizes
#include "engine/UI/Layout/LayoutUtility.hpp"
// RawImage: a texture over the rectangle
#include "engine/UI/RawImage.hpp"
// RectMask2D: clips a subtree to its rectangle
#include "engine/UI/RectMask2D.hpp"
// screen points and rect transforms
#include "engine/UI/RectTransformUtility.hpp"
// BoundItemList: the models of a recycling view
#include "engine/UI/Recycling/BoundItemList.hpp"
// RecyclingGridView: a grid keeping only visible cells
#include "engine/UI/Recycling/RecyclingGridView.hpp"
// RecyclingListView: a list keeping only visible items
#include "engine/UI/Recycling/RecyclingListView.hpp"
// ScrollRect: a scroll view
#include "engine/UI/ScrollRect.hpp"
// Selectable: the base of pointer controls
#include "engine/UI/Selectable.hpp"
// Slider: a value shown by a fill and a handle
#include "engine/UI/Slider.hpp"
// Text: text laid out in the rectangle
#include "engine/UI/Text.hpp"
// Toggle: an on/off control
#include "engine/UI/Toggle.hpp"
// UIEvent: a control's listener list
#include "engine/UI/UIEvent.hpp"
// UISystem: the UI's frame work and drawing
#include "engine/UI/UISystem.hpp"
// WorldText: text placed in the world
#include "engine/UI/WorldText.hpp"
