#pragma once
// The connection-error popup's view: the message, the reconnect button and
// its label, and the two pictures (lost connection, trying again).
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinConnectErrorPopupView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinConnectErrorPopupView";
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<Engine::UI::Button> Reconnect;
    Engine::Ref<Engine::UI::Text> Message;
    Engine::Ref<Engine::UI::Text> ButtonText;
    Engine::Ref<Engine::UI::Image> ConnectErrorImage;
    Engine::Ref<Engine::UI::Image> ConnectingImage;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(Reconnect);
        visit(Message);
        visit(ButtonText);
        visit(ConnectErrorImage);
        visit(ConnectingImage);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
