#pragma once
// The start-pack offer's view: the gift picture, the pack's reward rows, the
// price, Buy, Close, the terms and policy links and the (hidden) Restore.
// The reward list cannot be copied with the template: the template holds its
// area and the view puts the list there when it wakes.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStartPackItem.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack {

class SkerrinStaterPackScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinStaterPackScreenView";
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<Engine::UI::Button> btnClose;
    Engine::Ref<Engine::UI::Button> btnBuy;
    Engine::Ref<Engine::UI::Button> btnRestore;
    Engine::Ref<Engine::UI::Button> btnPolicy;
    Engine::Ref<Engine::UI::Button> btnTerms;
    Engine::Ref<Engine::UI::Image> imgGift;
    Engine::Ref<SkerrinStaterPackAdapter> adapter;
    Engine::Ref<Engine::UI::Text> txtPrice;

    Engine::Ref<Engine::RectTransform> listViewport;
    Engine::Ref<Engine::RectTransform> listContent;
    Engine::Ref<Engine::RectTransform> rowTemplate;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(btnClose);
        visit(btnBuy);
        visit(btnRestore);
        visit(btnPolicy);
        visit(btnTerms);
        visit(imgGift);
        visit(adapter);
        visit(txtPrice);
        visit(listViewport);
        visit(listContent);
        visit(rowTemplate);
    }

protected:
    void ViewAwakeEvent() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack
