/*
 * Defines what one start-pack reward row needs, from data to list. The list adapter pairs each
 * shared model with a row view and a presenter; the presenter's BindData starts a coroutine that
 * puts the model's icon and text into the view. Because the icon loads asynchronously, a row can
 * be on screen before its content is complete.
 */
#pragma once
// One reward row of the start-pack offer: its icon and text, the item
// presenter that loads the icon, and the list that holds the rows.
#include <memory>
#include <string>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/BasicListAdapter.hpp"
#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack {

class SkerrinStartPackItemModel {
public:
    // Asset key of the reward's icon; empty keeps the row template's icon.
    std::string IconAddress;
    // Shown as it stands; an empty string clears the row's text.
    std::string Value;
};
using SkerrinStartPackItemModelPtr = std::shared_ptr<SkerrinStartPackItemModel>;

class SkerrinStartPackItemView : public Tarnwell::Scripts::UIModule::TViewComponent {
public:
    // BuildTemplate derives the back, icon and text placement from these two sizes, so a change
    // here moves the row's parts with it.
    static constexpr float Width = 760.0f;
    static constexpr float Height = 120.0f;
    static Engine::GameObject* BuildTemplate(Engine::Transform* parent);

    Engine::Ref<Engine::UI::Image> imgIcon;
    Engine::Ref<Engine::UI::Text> txtValue;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        TViewComponent::VisitReferences(visit);
        visit(imgIcon);
        visit(txtValue);
    }
};

class SkerrinStartPackItemPresenter
    : public Tarnwell::Scripts::UIModule::BaseUIItemPresenter<SkerrinStartPackItemView, SkerrinStartPackItemModelPtr> {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    Tarnwell::Scripts::UIModule::LoadImageHelper&>;
    SkerrinStartPackItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                  Tarnwell::Scripts::UIModule::LoadImageHelper& loadImageHelper)
        : BaseUIItemPresenter(gameAssets), loadImageHelper_(loadImageHelper) {}

    // Returns without waiting for the icon, and the caller gets no signal when the row is filled.
    // The coroutine takes the shared pointer by value, so the model stays alive until the binding
    // ends.
    void BindData(SkerrinStartPackItemModelPtr model) override { Bind(std::move(model)).Forget(); }

private:
    Engine::Async::Task<> Bind(SkerrinStartPackItemModelPtr model);

    // Held by reference and not owned; the helper has to outlive the presenter and any binding
    // still loading.
    Tarnwell::Scripts::UIModule::LoadImageHelper& loadImageHelper_;
};

// Adds nothing of its own: it gives this combination of model, view and presenter a class name.
class SkerrinStaterPackAdapter
    : public Tarnwell::Scripts::UIModule::BasicListAdapter<SkerrinStartPackItemModelPtr, SkerrinStartPackItemView,
                                                           SkerrinStartPackItemPresenter> {};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack
