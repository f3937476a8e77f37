#pragma once
// Writes the build stamp into the text on its object when it starts, then
// hides its object.
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Text.hpp"

namespace Tarnwell::Scripts::Utilities {

class GameInfoComponent : public Engine::Component {
public:
    static void AddRequiredComponents(Engine::GameObject& gameObject) {
        gameObject.GetOrAddComponent<Engine::UI::Text>();
    }

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(gameInfoText_);
    }

protected:
    void Start() override;

private:
    Engine::Ref<Engine::UI::Text> gameInfoText_;
};

}  // namespace Tarnwell::Scripts::Utilities
