#pragma once
// A two-state toggle: shows its on objects when on and its off objects when
// off. Its button is the one on the same object; the owner binds the click.
//
//     sound->SetOnOff(settings.IsSoundOn());
//     sound->Button()->OnClick().AddListener([this] { OnClickSoundButton(); });
#include <vector>

#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/UI/Button.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinOnOffButton : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> onObjects;
    std::vector<Engine::Ref<Engine::GameObject>> offObjects;

    // The button on this object (null without one).
    Engine::UI::Button* Button() const { return GetComponent<Engine::UI::Button>(); }
    bool IsOn() const { return isOn_; }
    void SetOnOff(bool isOn);

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(onObjects);
        visit(offObjects);
    }

private:
    bool isOn_ = false;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
