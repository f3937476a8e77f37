#pragma once
// Item presenter bases: one presenter drives one item view. The view is
// either loaded from the asset library by TemplatePath (the simple class name
// of TView) or handed over by a list or grid adapter for a recycled cell.
//
//     class LevelItemPresenter : public BaseUIItemPresenter<LevelItemView, LevelData> {
//     public:
//         using Inject = Engine::DI::Deps<AssetLibrary::IGameAssets&>;
//         using BaseUIItemPresenter::BaseUIItemPresenter;
//         void BindData(LevelData level) override { View()->label->SetText(level.Name); }
//     };
#include <string>
#include <type_traits>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/Adapter/IUIItemPresenter.hpp"
#include "core/Scripts/UIModule/ScreenTypeNames.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Reflection/TypeId.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Scene/Ref.hpp"

namespace Tarnwell::Scripts::UIModule {

template <class TView, class... TModels>
class BaseUIItemPresenter;

template <class TView>
class BaseUIItemPresenter<TView> : public IUIItemPresenter {
    static_assert(std::is_base_of_v<Engine::Component, TView> && std::is_base_of_v<IUIView, TView>,
                  "TView must be a scene component that is a UI view");

public:
    explicit BaseUIItemPresenter(AssetLibrary::IGameAssets& gameAssets)
        : templatePath_(SimpleTypeName(Engine::Reflection::TypeIdOf<TView>())), gameAssets_(&gameAssets) {}

    // The driven view; null until a SetView (or once its object is gone).
    TView* View() const { return view_.Get(); }

    // Loads the template by TemplatePath and places a copy under parent; does
    // nothing when a live view is set already.
    virtual Engine::Async::Task<> SetView(Engine::Transform* parent) {
        if (View() != nullptr) co_return;
        Engine::GameObject* templ = co_await LoadTemplate();
        AdoptInstance(Engine::Object::Instantiate(templ, parent));
    }
    virtual void SetView(TView* viewInstance) { view_ = viewInstance; }
    virtual void SetActiveView(bool value) {
        if (TView* view = View()) view->GetGameObject()->SetActive(value);
    }

    // A view of another type is an invalid-cast error; null clears the view.
    void SetView(IUIView* viewInstance) final {
        if (viewInstance == nullptr) {
            SetView(static_cast<TView*>(nullptr));
            return;
        }
        auto* view = dynamic_cast<TView*>(viewInstance);
        if (view == nullptr) throw Engine::InvalidCastException();
        SetView(view);
    }
    // Loads the template and places a copy at the scene root, at worldPosition.
    Engine::Async::Task<> SetView(Engine::Vector3 worldPosition) {
        if (View() != nullptr) co_return;
        Engine::GameObject* templ = co_await LoadTemplate();
        Engine::GameObject* instance = Engine::Object::Instantiate(templ, static_cast<Engine::Transform*>(nullptr));
        AdoptInstance(instance);
        instance->GetTransform()->SetPosition(worldPosition);
    }
    // Copies templateView under parent, when no view is set.
    void SetView(const Engine::GameObject* templateView, Engine::Transform* parent) {
        if (View() != nullptr || templateView == nullptr) return;
        AdoptInstance(Engine::Object::Instantiate(templateView, parent));
    }

protected:
    virtual const std::string& TemplatePath() const { return templatePath_; }
    AssetLibrary::IGameAssets& GameAssets() const { return *gameAssets_; }

private:
    Engine::Async::Task<Engine::GameObject*> LoadTemplate() {
        Engine::GameObject* templ = co_await gameAssets_->LoadAssetAsync<Engine::GameObject>(TemplatePath(), true, "");
        if (templ == nullptr)
            throw Engine::InvalidOperationException("The item view template '" + TemplatePath() + "' is empty.");
        co_return templ;
    }
    // A copy without a TView leaves the view unset.
    void AdoptInstance(Engine::GameObject* instance) {
        if (auto* view = instance->GetComponent<TView>()) SetView(view);
    }

    Engine::Ref<TView> view_;
    std::string templatePath_;
    AssetLibrary::IGameAssets* gameAssets_;
};

template <class TView, class TModel>
class BaseUIItemPresenter<TView, TModel> : public BaseUIItemPresenter<TView>,
                                            public IUIItemPresenterOf<TView, TModel>,
                                            public Engine::DI::IDisposable {
public:
    using BaseUIItemPresenter<TView>::BaseUIItemPresenter;
    using BaseUIItemPresenter<TView>::SetView;

    Engine::Async::Task<> SetView(Engine::Transform* parent) override {
        return BaseUIItemPresenter<TView>::SetView(parent);
    }
    void SetView(TView* viewInstance) override { BaseUIItemPresenter<TView>::SetView(viewInstance); }
    void BindData(TModel param) override = 0;
    // Empty; item presenters drop their listeners here before each re-bind.
    void Dispose() override {}
};

template <class TView, class TModel1, class TModel2>
class BaseUIItemPresenter<TView, TModel1, TModel2> : public BaseUIItemPresenter<TView> {
public:
    using BaseUIItemPresenter<TView>::BaseUIItemPresenter;
    virtual void BindData(TModel1 param1, TModel2 param2) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule
