#pragma once
// Installers group bindings. An installer is built by the container (its
// declared dependencies, then the arguments handed to Install) and kept until
// the container ends, so handlers it subscribes may use it.
//
//   class GameInstaller : public Engine::DI::Installer<GameInstaller> {
//   public:
//       explicit GameInstaller(std::shared_ptr<ToastView> toast) : toast_(std::move(toast)) {}
//       void InstallBindings() override {
//           Container().Bind<IScoreService>().To<ScoreService>().AsSingle();
//           AudioInstaller::Install(Container());   // runs into the same container, now
//       }
//   };
//   GameInstaller::Install(*container, toast);
#include <memory>
#include <utility>

#include "engine/DI/DiContainer.hpp"

namespace Engine::DI {

class InstallerBase {
public:
    virtual ~InstallerBase() = default;
    virtual void InstallBindings() = 0;

protected:
    // The container being installed into.
    DiContainer& Container() const {
        if (container_ == nullptr) throw InvalidOperationException("The installer is not installing.");
        return *container_;
    }

private:
    friend class DiContainer;
    DiContainer* container_ = nullptr;
};

template <class TDerived>
class Installer : public InstallerBase {
public:
    template <class... Args>
    static void Install(DiContainer& container, Args&&... args) {
        container.Install<TDerived>(std::forward<Args>(args)...);
    }
};

template <class TInstaller, class... Args>
void DiContainer::Install(Args&&... args) {
    static_assert(std::is_base_of_v<InstallerBase, TInstaller>, "an installer derives from Installer<Self>");
    EnsureInstalling();
    std::shared_ptr<TInstaller> installer = Instantiate<TInstaller>(std::forward<Args>(args)...);
    InstallerBase& base = *installer;
    base.container_ = this;
    KeepInstaller(installer);
    base.InstallBindings();
}

}  // namespace Engine::DI
