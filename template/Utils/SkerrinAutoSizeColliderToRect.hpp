#pragma once
// Keeps the 2-D box collider of its object the size of the object's
// user-interface rectangle: once when it starts, then every frame while
// autoSizeOnUpdate is set. Adding it adds the rectangle and the collider.
#include "engine/Input/BoxCollider2D.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

class SkerrinAutoSizeColliderToRect : public Engine::Component {
public:
    bool autoSizeOnUpdate = false;

    static void AddRequiredComponents(Engine::GameObject& gameObject) {
        gameObject.GetOrAddComponent<Engine::RectTransform>();
        gameObject.GetOrAddComponent<Engine::BoxCollider2D>();
    }

    void AutoSize();

protected:
    void Start() override { AutoSize(); }
    void Update() override {
        if (autoSizeOnUpdate) AutoSize();
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Utils
