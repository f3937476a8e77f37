#pragma once
// The base of everything a canvas draws (Image, RawImage, Text, and custom
// graphics): a colour, a raycast-target flag and the drawing hooks.
//
// A graphic is drawn when its object is active under an active canvas, in
// hierarchy order (parents before children, components in order), tinted by
// its colour, its transition tint (what a selectable's colour states set) and
// the canvas groups' alpha. Custom graphics fill a mesh in OnPopulateMesh; it
// is rebuilt before drawing whenever the vertices were marked dirty. Image,
// RawImage and Text override Draw to draw sprites, textures and text.
//
// Dirty notifications: SetVerticesDirty (the mesh must be rebuilt),
// SetMaterialDirty (what it is drawn with changed), SetLayoutDirty (its
// preferred size may have changed; its layout is marked for rebuild). All are
// virtual, so a graphic that draws nothing can ignore them.
#include "engine/Math/Color.hpp"
#include "engine/Math/Rect.hpp"
#include "engine/Render/Renderer.hpp"
#include "engine/UI/UIBehaviour.hpp"
#include "engine/UI/VertexHelper.hpp"

namespace Engine::UI {

class Canvas;

// What a graphic draws with. World positions of overlay canvases are screen
// pixels with y up; the renderer's are y down.
struct GraphicDrawContext {
    Render::Renderer& Renderer;
    // The canvas groups' alpha product.
    float Alpha = 1.0f;

    Render::PointF ToScreen(Vector3 world) const {
        return {world.X, static_cast<float>(Renderer.Height()) - world.Y};
    }
    // A colour times the groups' alpha, in bytes.
    Render::Color32 ToColor32(Color color) const;
    // Places a rectangle of the transform's local space on screen: its
    // unrotated destination, turn and flip, tinted.
    Render::DrawParams Place(const RectTransform& transform, const Engine::Rect& local, Color tint) const;
};

class Graphic : public UIBehaviour {
public:
    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // A multiplier on the colour that controls set (the selectable's state
    // colours, a toggle's check mark); white by default.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Pointer raycasts hit it (also when it is fully transparent).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The nearest enabled canvas on its object or above.
    Canvas* GetCanvas() const;
    // The rectangle it covers, in its local space.
    Engine::Rect GetPixelAdjustedRect() const;

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool VerticesDirty() const { return verticesDirty_; }

    // Whether a raycast at this screen point (pixels, y up) inside its
    // rectangle hits it; true unless a graphic narrows its shape.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

    // Draws it. The default rebuilds the mesh when dirty and draws its triangles.
    virtual void Draw(GraphicDrawContext& context);

    // The mesh as last rebuilt (rebuilding it first when dirty).
    const VertexHelper& Mesh();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // Fills the mesh; the default is one quad over the rectangle in the colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    // The colour it is drawn in: colour times tint.
    Color DrawnColor() const { return color_ * tint_; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    VertexHelper mesh_;
};

// Every graphic is clipped by the RectMask2D components above it.
using MaskableGraphic = Graphic;

}  // namespace Engine::UI
