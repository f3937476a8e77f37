#pragma once
// The rate popup's view: five star buttons, each with the lit star that grows
// in over it, the rate and later buttons, the title and the panel.
#include <vector>

#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinRateGameScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinRateGameScreenView";
    static constexpr int StarCount = 5;
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<Engine::UI::Text> TileText;
    std::vector<Engine::Ref<Engine::UI::Button>> StarButtons;
    std::vector<Engine::Ref<Engine::UI::Image>> StarImages;
    Engine::Ref<Engine::UI::Button> YesButton;
    Engine::Ref<Engine::UI::Button> LaterButton;
    Engine::Ref<Engine::GameObject> Panel;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(TileText);
        visit(StarButtons);
        visit(StarImages);
        visit(YesButton);
        visit(LaterButton);
        visit(Panel);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
