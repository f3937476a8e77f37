/*
 * Turns a local rectangle into coloured shapes on screen. Setters and enable or resize callbacks
 * only raise flags or mark the layout; the work waits until Draw asks Mesh() for vertices, which
 * refills the cached mesh if it is dirty. Draw then moves the vertices through the transform into
 * y-down screen points and issues one filled rectangle or a run of flat triangles. Place serves
 * graphics that draw sprites instead, reducing a transformed rectangle to a box, an angle and a
 * flip.
 */
#include "engine/UI/Graphic.hpp"

#include <cmath>

#include "engine/Math/Mathf.hpp"
#include "engine/UI/Canvas.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"

namespace Engine::UI {

Render::Color32 GraphicDrawContext::ToColor32(Color color) const {
    return Render::Color32::FromFloats(color.R, color.G, color.B, color.A * Alpha);
}

Render::DrawParams GraphicDrawContext::Place(const RectTransform& transform, const Engine::Rect& local,
                                             Color tint) const {
    // Three corners are enough, since the fourth follows from them. Width, height and angle are
    // measured on screen, so scale and rotation from parents are already in them.
    const Render::PointF bl = ToScreen(transform.TransformPoint({local.XMin(), local.YMin(), 0.0f}));
    const Render::PointF tl = ToScreen(transform.TransformPoint({local.XMin(), local.YMax(), 0.0f}));
    const Render::PointF tr = ToScreen(transform.TransformPoint({local.XMax(), local.YMax(), 0.0f}));
    const float xx = tr.X - tl.X, xy = tr.Y - tl.Y;  // along the local x axis, on screen
    const float yx = bl.X - tl.X, yy = bl.Y - tl.Y;  // from the top edge down, on screen
    const float width = std::sqrt(xx * xx + xy * xy);
    const float height = std::sqrt(yx * yx + yy * yy);
    // Counter-clockwise as seen, with y down on screen.
    float angle = width > 0.0f ? std::atan2(-xy, xx) : 0.0f;
    // A mirrored transform comes out as a turn plus a flip. If x is mirrored, the top edge runs
    // left and the angle is a half turn; the downward edge (0, h) times cos = -1 is negative, so
    // FlipY is set.
    Render::DrawParams params;
    // Unflipped, the top-to-bottom edge runs along (sin a, cos a) on screen.
    params.FlipY = height > 0.0f && (yx * std::sin(angle) + yy * std::cos(angle)) < 0.0f;
    float degrees = angle * Mathf::Rad2Deg;
    // Rounding noise is snapped to exactly zero because Image::Draw compares Rotation with 0 to
    // decide whether it can clip.
    if (std::fabs(degrees) < 1e-3f) degrees = 0.0f;
    // The midpoint of a diagonal stays put under rotation, so the unturned box is centred there.
    const float cx = (bl.X + tr.X) * 0.5f, cy = (bl.Y + tr.Y) * 0.5f;
    params.Dest = {cx - width * 0.5f, cy - height * 0.5f, width, height};
    params.Rotation = degrees;
    params.Tint = ToColor32(tint);
    return params;
}

// The mesh and its dirty flag are left at their defaults, empty and dirty, so a copy builds its
// own mesh on first use.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), color_(other.color_), tint_(other.tint_), raycastTarget_(other.raycastTarget_) {}

// The colour is baked into the vertices, hence the rebuild. The tint is multiplied in while
// drawing, so SetTint needs none.
void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(GetTransform());
}

Engine::Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Engine::Rect();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
}

void Graphic::SetMaterialDirty() {}

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    (void)screenPoint;
    return true;
}

const VertexHelper& Graphic::Mesh() {
    if (verticesDirty_) {
        // The flag drops before the fill, so an OnPopulateMesh that marks the vertices dirty again
        // gets another rebuild on the next call.
        mesh_.Clear();
        verticesDirty_ = false;
        OnPopulateMesh(mesh_);
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const Engine::Rect r = GetPixelAdjustedRect();
    // Corners go bottom left, top left, top right, bottom right. The alignment test in Draw relies
    // on this order.
    mesh.AddUIVertexQuad({UIVertex{{r.XMin(), r.YMin(), 0.0f}, color_, {0.0f, 0.0f}},
                          UIVertex{{r.XMin(), r.YMax(), 0.0f}, color_, {0.0f, 1.0f}},
                          UIVertex{{r.XMax(), r.YMax(), 0.0f}, color_, {1.0f, 1.0f}},
                          UIVertex{{r.XMax(), r.YMin(), 0.0f}, color_, {1.0f, 0.0f}}});
}

void Graphic::Draw(GraphicDrawContext& context) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const VertexHelper& mesh = Mesh();
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    if (vertices.empty() || indices.size() < 3) return;
    std::vector<Render::PointF> points;
    points.reserve(vertices.size());
    for (const UIVertex& v : vertices) points.push_back(context.ToScreen(rect->TransformPoint(v.Position)));

    // One rectangle of one colour: drawn exactly, without a seam along its diagonal.
    if (vertices.size() == 4 && indices.size() == 6 && vertices[0].Color == vertices[1].Color &&
        vertices[0].Color == vertices[2].Color && vertices[0].Color == vertices[3].Color) {
        const auto& p = points;
        // Exact comparison is intended: the slightest turn goes to the triangles. Corners (10,80),
        // (10,20), (110,20), (110,80) give a box at (10,20) sized 100 by 60; the min and max also
        // cover mirrored quads.
        const bool axisAligned = p[0].X == p[1].X && p[2].X == p[3].X && p[1].Y == p[2].Y && p[0].Y == p[3].Y;
        if (axisAligned) {
            const float x0 = std::fmin(p[0].X, p[2].X), x1 = std::fmax(p[0].X, p[2].X);
            const float y0 = std::fmin(p[0].Y, p[1].Y), y1 = std::fmax(p[0].Y, p[1].Y);
            context.Renderer.FillRect({x0, y0, x1 - x0, y1 - y0},
                                      context.ToColor32(vertices[0].Color * tint_));
            return;
        }
    }
    const int count = static_cast<int>(vertices.size());
    // Leftover indices that don't make a full triangle are ignored, and a triangle with an index
    // outside the vertex list is skipped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Each triangle gets one flat colour, the mean of its corners, so vertex gradients show as
        // steps.
        const Color average =
            (vertices[static_cast<std::size_t>(a)].Color + vertices[static_cast<std::size_t>(b)].Color +
             vertices[static_cast<std::size_t>(c)].Color) *
            (1.0f / 3.0f);
        context.Renderer.FillTriangle(
            points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
            points[static_cast<std::size_t>(c)], context.ToColor32(average * tint_));
    }
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Calls the rebuilder directly, because the IsActive check in SetLayoutDirty could drop the
    // request while the component is being switched off.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

}  // namespace Engine::UI
