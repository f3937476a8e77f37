#pragma once
// The level select's view: a home button, the coin counter and a scrolling
// grid of level cells.
#include <memory>

#include "core/Scripts/UIModule/Adapter/BasicGridAdapter.hpp"
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Button.hpp"
#include "template/Models/LevelData.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelItemPresenter.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelItemView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinLevelGridAdapter
    : public Tarnwell::Scripts::UIModule::BasicGridAdapter<std::shared_ptr<Models::LevelData>, SkerrinLevelItemView,
                                                           SkerrinLevelItemPresenter> {};

class SkerrinLevelSelectScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinLevelSelectScreenView";
    static void BuildTemplate(Engine::GameObject& root);
    static void BuildLayout(Engine::GameObject& root, SkerrinLevelSelectScreenView& view);

    Engine::Ref<Engine::UI::Button> HomeButton;
    Engine::Ref<SkerrinCurrencyView> CoinText;
    // Set when the view awakes: a recycling grid cannot be copied with its
    // template, so the template holds the grid's viewport, content and cell,
    // and each copy of the view makes its own grid over them.
    Engine::Ref<SkerrinLevelGridAdapter> LevelGridAdapter;

    Engine::Ref<Engine::RectTransform> gridViewport;
    Engine::Ref<Engine::RectTransform> gridContent;
    Engine::Ref<Engine::RectTransform> cellTemplate;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void ViewAwakeEvent() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
