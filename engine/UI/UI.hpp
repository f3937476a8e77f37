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
#include "engine/UI/Button.hpp"
#include "engine/UI/Canvas.hpp"
#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/CanvasScaler.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/GUI.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/GraphicRaycaster.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Layout/ContentSizeFitter.hpp"
#include "engine/UI/Layout/DrivenRectTransformTracker.hpp"
#include "engine/UI/Layout/GridLayoutGroup.hpp"
#include "engine/UI/Layout/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/UI/Layout/LayoutElement.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"
#include "engine/UI/Layout/LayoutUtility.hpp"
#include "engine/UI/RawImage.hpp"
#include "engine/UI/RectMask2D.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "engine/UI/Recycling/BoundItemList.hpp"
#include "engine/UI/Recycling/RecyclingGridView.hpp"
#include "engine/UI/Recycling/RecyclingListView.hpp"
#include "engine/UI/ScrollRect.hpp"
#include "engine/UI/Selectable.hpp"
#include "engine/UI/Slider.hpp"
#include "engine/UI/Text.hpp"
#include "engine/UI/Toggle.hpp"
#include "engine/UI/UIEvent.hpp"
#include "engine/UI/UISystem.hpp"
#include "engine/UI/WorldText.hpp"
