#pragma once
// A native-ad slot on a screen. Its widgets are set in the screen's view
// template; the slot shows on the screens whose presenter types it lists. It
// has no behaviour of its own: a native-ad service fills it.
#include <vector>

#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Reflection/TypeId.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/RawImage.hpp"
#include "engine/UI/Text.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"

namespace Core::AdsServices {

class NativeAdsView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RawImage> iconImage;
    Engine::Ref<Engine::UI::RawImage> adChoicesImage;
    Engine::Ref<Engine::UI::Text> headlineText;
    Engine::Ref<Engine::UI::Text> advertiserText;
    std::vector<Engine::Reflection::TypeId> activeScreenList;

    static auto InjectFields() {
        return Engine::DI::Fields(&NativeAdsView::signalBus,
                                  Engine::DI::Optional(&NativeAdsView::nativeAdsService));
    }

    Engine::DI::SignalBus* signalBus = nullptr;
    INativeAdsService* nativeAdsService = nullptr;
};

}  // namespace Core::AdsServices
