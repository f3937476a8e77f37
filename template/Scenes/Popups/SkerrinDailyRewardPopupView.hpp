#pragma once
// The daily-reward popup's view: the calendar grid with one cell per day, and
// Claim and Close in one place (one of the two shows at a time).
//
// The recycling grid cannot be copied with the view template, so the template
// holds its area (viewport, content and cell template) and the view puts the
// grid on it when it wakes.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Button.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardItem.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinDailyRewardPopupView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinDailyRewardPopupView";
    // A week shows at once: four days on the first line, three on the second.
    static constexpr int CellsPerLine = 4;
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<SkerrinDailyRewardAdapter> dailyRewardAdapter;
    Engine::Ref<Engine::UI::Button> btnClaim;
    Engine::Ref<Engine::UI::Button> btnClose;

    // The grid's area in the template: viewport, content, cell template.
    Engine::Ref<Engine::RectTransform> gridViewport;
    Engine::Ref<Engine::RectTransform> gridContent;
    Engine::Ref<Engine::RectTransform> cellTemplate;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(dailyRewardAdapter);
        visit(btnClaim);
        visit(btnClose);
        visit(gridViewport);
        visit(gridContent);
        visit(cellTemplate);
    }

protected:
    void ViewAwakeEvent() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
