#pragma once
// The screen manager as every other part holds it: screens and popups are
// opened by presenter class, stacked, hidden, parked and forgotten.
//
//     HomePresenter* home = co_await screens.OpenScreen<HomePresenter>();
//     co_await screens.OpenScreen<NotificationPopupPresenter>(model);   // with a model
//     co_await screens.CloseCurrentScreen();
//
// The templated operations resolve the class at compile time and go through
// the type-erased virtual ones, so any implementation serves them.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "core/Scripts/UIModule/IScreenPresenter.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Rx/ReactiveProperty.hpp"
#include "engine/Scene/Transform.hpp"

namespace Tarnwell::Scripts::UIModule {

class RootUICanvas;

class IScreenManager {
public:
    // Creates a presenter of one class in the current scene's container.
    using PresenterFactory = std::function<std::shared_ptr<IScreenPresenter>()>;
    struct ScreenType {
        std::type_index Type;
        PresenterFactory Create;
    };

    virtual ~IScreenManager() = default;

    // The cached presenter of T, else the load in progress, else a new load.
    template <class T>
    requires std::is_base_of_v<IScreenPresenter, T> Engine::Async::Task<T*> GetScreen() {
        return As<T>(GetScreen(TypeOf<T>()));
    }
    // GetScreen, then the presenter's OpenViewAsync; the presenter once open.
    template <class T>
    requires std::is_base_of_v<IScreenPresenter, T> Engine::Async::Task<T*> OpenScreen() {
        return As<T>(OpenScreen(TypeOf<T>()));
    }
    // GetScreen, placed under its root, then OpenView(model).
    template <class TPresenter, class TModel>
    requires std::is_base_of_v<IScreenPresenterOf<TModel>, TPresenter> Engine::Async::Task<TPresenter*> OpenScreen(
        std::shared_ptr<TModel> model) {
        OpenWithModel open = [model](IScreenPresenter& opened) {
            return dynamic_cast<IScreenPresenterOf<TModel>&>(opened).OpenView(model);
        };
        return As<TPresenter>(OpenScreenWithModel(TypeOf<TPresenter>(), std::move(open)));
    }

    virtual Engine::Async::Task<> CloseCurrentScreen() = 0;
    virtual void CloseAllScreen() = 0;
    virtual Engine::Async::Task<> CloseAllScreenAsync() = 0;
    virtual void CleanUpAllScreen() = 0;

    virtual Engine::Transform* CurrentRootScreen() const = 0;
    virtual void SetCurrentRootScreen(Engine::Transform* root) = 0;
    virtual Engine::Transform* CurrentHiddenRoot() const = 0;
    virtual void SetCurrentHiddenRoot(Engine::Transform* root) = 0;
    virtual Engine::Transform* CurrentOverlayRoot() const = 0;
    virtual void SetCurrentOverlayRoot(Engine::Transform* root) = 0;
    virtual UIModule::RootUICanvas* RootUICanvas() const = 0;
    virtual void SetRootUICanvas(UIModule::RootUICanvas* canvas) = 0;
    // The top screen as announced by the last show; null when none.
    virtual Engine::Rx::ReactiveProperty<IScreenPresenter*>& CurrentActiveScreen() = 0;

    // The type-erased forms behind the templates.
    virtual Engine::Async::Task<std::shared_ptr<IScreenPresenter>> GetScreen(ScreenType type) = 0;
    virtual Engine::Async::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(ScreenType type) = 0;
    using OpenWithModel = std::function<Engine::Async::Task<>(IScreenPresenter&)>;
    virtual Engine::Async::Task<std::shared_ptr<IScreenPresenter>> OpenScreenWithModel(ScreenType type,
                                                                                       OpenWithModel open) = 0;

    template <class T>
    static ScreenType TypeOf() {
        return ScreenType{typeid(T), [] { return CreatePresenter<T>(); }};
    }

private:
    template <class T>
    static std::shared_ptr<IScreenPresenter> CreatePresenter();
    template <class T>
    static Engine::Async::Task<T*> As(Engine::Async::Task<std::shared_ptr<IScreenPresenter>> task) {
        std::shared_ptr<IScreenPresenter> presenter = co_await task;
        co_return dynamic_cast<T*>(presenter.get());
    }
};

}  // namespace Tarnwell::Scripts::UIModule

#include "core/Scripts/UIModule/ScreenContainer.hpp"

template <class T>
std::shared_ptr<Tarnwell::Scripts::UIModule::IScreenPresenter>
Tarnwell::Scripts::UIModule::IScreenManager::CreatePresenter() {
    return ScreenContainer::Current().template Instantiate<T>();
}
