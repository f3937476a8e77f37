#pragma once
// One cell of the board, in the play grid and in the target preview: three
// child images, exactly one of which is shown, and the colour the cell shows.
// The cell template ("Block") supplies the three children.
#include "engine/Scene/GameObject.hpp"
#include "game/Define/EBoxType.hpp"

namespace Velmora::Tappel {

class TargetObject : public Engine::Component {
public:
    // Shown while the cell is Yellow.
    Engine::Ref<Engine::GameObject> imgGreen;
    // Shown while the cell is Red.
    Engine::Ref<Engine::GameObject> imgRed;
    // Shown while the cell is Default (white).
    Engine::Ref<Engine::GameObject> imgWhite;

    EBoxType GetBoxType() const { return boxType_; }

    // White again: called on every cell right after it leaves the pool.
    void Init();
    // Yellow and Red show that colour at once. Any other value changes nothing
    // and writes the warning "Don't have color for <name>".
    void ChangeObjectType(EBoxType eBoxType);

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

private:
    void Show(EBoxType shown);

    EBoxType boxType_ = EBoxType::Default;
};

}  // namespace Velmora::Tappel
