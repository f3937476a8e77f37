#pragma once
// The drawing module in one include: the window or headless back end, the
// renderer, cameras, sprites, textures, fonts and text layout. PixelOps.hpp,
// Raster.hpp, RasterRegion.hpp and SpanBlend.hpp are the rasteriser's internals.

// AppWindow: the application screen, windowed or headless
#include "engine/Render/AppWindow.hpp"
// Camera: an orthographic 2-D camera
#include "engine/Render/Camera.hpp"
// Color32: 8-bit straight-alpha colour
#include "engine/Render/Color32.hpp"
// Display, Resolution, ScreenOrientation: the screen as the game reads it
#include "engine/Render/Display.hpp"
// Font, FontLibrary: faces through SDL2_ttf
#include "engine/Render/Font.hpp"
// FrameBuffer: the premultiplied picture a frame is drawn into
#include "engine/Render/FrameBuffer.hpp"
// HeadlessBackend: frames drawn off-screen
#include "engine/Render/HeadlessBackend.hpp"
// ImageCache: textures resampled to their drawn size
#include "engine/Render/ImageCache.hpp"
// PlatformEvent, EventQueue: what the platform reported in a frame
#include "engine/Render/PlatformEvents.hpp"
// RenderBackend: where frames go
#include "engine/Render/RenderBackend.hpp"
// PointF, RectF, RectInt: screen-pixel geometry
#include "engine/Render/RenderGeometry.hpp"
// RenderSystem: drawing on the frame loop
#include "engine/Render/RenderSystem.hpp"
// Renderer, DrawParams: the drawing interface of both back ends
#include "engine/Render/Renderer.hpp"
// ShapeKind, ShapeStyle: vector shapes drawn at any size
#include "engine/Render/Shape.hpp"
// Sprite: a texture rectangle or a vector shape
#include "engine/Render/Sprite.hpp"
// SpriteRegistry: sprites by key
#include "engine/Render/SpriteRegistry.hpp"
// SpriteRenderer: draws a sprite where its transform is
#include "engine/Render/SpriteRenderer.hpp"
// TextCache: laid-out and rendered text kept between frames
#include "engine/Render/TextCache.hpp"
// TextLayout, TextStyle, TextAnchor: lines broken in a box
#include "engine/Render/TextLayout.hpp"
// Texture: a straight-alpha RGBA picture
#include "engine/Render/Texture.hpp"
// WindowBackend: frames shown in an SDL window
#include "engine/Render/WindowBackend.hpp"
// WorldRenderer: the world's draw pass for every camera
#include "engine/Render/WorldRenderer.hpp"
