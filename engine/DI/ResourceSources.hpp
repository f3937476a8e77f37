#pragma once
// A binding source for configuration assets in the app's resources:
//
//   container.Bind<OrrinConfig>()
//       .FromSource(Engine::DI::ConfigFromResources<OrrinConfig>("GameConfigs/OrrinConfig"))
//       .AsSingle().NonLazy();
//
// The asset is loaded when the binding first needs it, through
// Assets::Resources::Load<T> (T registered with Assets::RecordTypes; a record
// class with a field list can read itself with Json::PopulateFromValue), so
// its enable hook has run before anyone is handed it. The resources share the
// record: every load of one path answers the same object. A missing or
// unreadable asset fails the resolution (the invalid-operation error; the
// resources have logged why it could not be read).
#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/Resources.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Engine::DI {

namespace Detail {

template <class T>
class ResourceConfigSource final : public IBindingSource {
public:
    explicit ResourceConfigSource(std::string path) : path_(std::move(path)) {}
    TypeId ObjectType() const override { return TypeIdOf<T>(); }
    std::shared_ptr<void> Create(DiContainer&, const InjectContext&, ICreationSink&) override {
        std::shared_ptr<T> config = Assets::Resources::Load<T>(path_);
        if (config == nullptr)
            throw InvalidOperationException("The config asset '" + path_ +
                                            "' could not be loaded from the resources.");
        return config;
    }

private:
    std::string path_;
};

}  // namespace Detail

template <class T>
std::unique_ptr<IBindingSource> ConfigFromResources(std::string path) {
    return std::make_unique<Detail::ResourceConfigSource<T>>(std::move(path));
}

}  // namespace Engine::DI
