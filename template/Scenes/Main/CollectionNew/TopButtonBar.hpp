#pragma once
// The shop's category tabs: one model per category row, a view with the look
// of the current tab and the look of the others, the item presenter that
// binds them, and the horizontal list that holds the tabs.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/BasicListAdapter.hpp"
#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class TopButtonItemModel {
public:
    std::int32_t Index = 0;
    // The current tab's index, the same in every tab model.
    std::int32_t SelectedIndex = 0;
    std::shared_ptr<Engine::Render::Sprite> Icon;
    std::function<void(const std::shared_ptr<TopButtonItemModel>&)> OnSelected;
};
using TopButtonItemModelPtr = std::shared_ptr<TopButtonItemModel>;

class TopButtonBarItemView : public Tarnwell::Scripts::UIModule::TViewComponent {
public:
    static constexpr float Width = 230.0f;
    static constexpr float Height = 130.0f;
    static Engine::GameObject* BuildTemplate(Engine::Transform* parent);

    Engine::Ref<Engine::UI::Button> btnChoose;
    Engine::Ref<Engine::UI::Button> btnNormal;
    Engine::Ref<Engine::UI::Image> imgIcon;
    std::function<void()> OnButtonClick;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        TViewComponent::VisitReferences(visit);
        visit(btnChoose);
        visit(btnNormal);
        visit(imgIcon);
    }

protected:
    void Awake() override;
};

class TopButtonPresenter
    : public Tarnwell::Scripts::UIModule::BaseUIItemPresenter<TopButtonBarItemView, TopButtonItemModelPtr> {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&>;
    using BaseUIItemPresenter::BaseUIItemPresenter;
    void BindData(TopButtonItemModelPtr model) override;
};

class TopButtonBarAdapter
    : public Tarnwell::Scripts::UIModule::BasicListAdapter<TopButtonItemModelPtr, TopButtonBarItemView,
                                                           TopButtonPresenter> {};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
