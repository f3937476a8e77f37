#pragma once
// The mesh a graphic fills when it is rebuilt: vertices in the graphic's local
// space (the rect transform's rectangle), each with a colour, and triangles
// over them. The canvas draws each triangle in the average colour of its
// corners; a single rectangle of one colour is drawn as an exact rectangle.
#include <array>
#include <vector>

#include "engine/Math/Color.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"

namespace Engine::UI {

struct UIVertex {
    Vector3 Position;
    Engine::Color Color = Engine::Color::White();
    Vector2 Uv;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color color, Vector2 uv = {}) {
        vertices_.push_back({position, color, uv});
    }
    // Indices into the vertices added so far; out-of-range triangles are skipped when drawn.
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Four corners (bottom left, top left, top right, bottom right) and their two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
        const int start = CurrentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // Throws IndexOutOfRangeException outside the vertices.
    UIVertex GetUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine::UI
