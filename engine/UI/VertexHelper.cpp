/*
 * Checked access to single vertices of the mesh. Reading returns a copy, so a change takes effect
 * only once it is written back with SetUIVertex; the triangle indices stay as they are.
 */
#include "engine/UI/VertexHelper.hpp"

#include <string>

#include "engine/Core/Errors.hpp"

namespace Engine::UI {

UIVertex VertexHelper::GetUIVertex(int index) const {
    if (index < 0 || index >= CurrentVertCount())
        throw IndexOutOfRangeException("Vertex " + std::to_string(index) + " is outside the mesh.");
    return vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= CurrentVertCount())
        throw IndexOutOfRangeException("Vertex " + std::to_string(index) + " is outside the mesh.");
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

}  // namespace Engine::UI
