/*
 * Keeps the list of enabled colliders as plain pointers it does not own; enabling appends to it,
 * and disabling or destruction removes.
 */
#include "engine/Input/Collider2D.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

}  // namespace

namespace Detail {
const std::vector<Collider2D*>& EnabledColliders2D() {
    return Registry();
}
}  // namespace Detail

Collider2D::~Collider2D() {
    std::erase(Registry(), this);
}

void Collider2D::OnEnable() {
    auto& colliders = Registry();
    // Taking out an earlier entry first keeps a collider in the list once and moves it to the end.
    std::erase(colliders, this);
    colliders.push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Registry(), this);
}

bool Collider2D::Degenerate() const {
    constexpr float tiny = 1e-6f;
    const Vector3 scale = GetTransform()->LossyScale();
    return std::fabs(scale.X) < tiny || std::fabs(scale.Y) < tiny;
}

}  // namespace Engine
