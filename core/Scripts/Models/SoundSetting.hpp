#pragma once
// The persisted sound settings ("LD-SoundSetting"): five observable values. The
// audio service follows the volumes; the settings controller changes them.
// Stored as their plain values: {"MasterVolume":true,"MuteMusic":false,...}.
#include <memory>

#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Rx/ReactiveProperty.hpp"

namespace Tarnwell::Scripts::Models {

class SoundSetting : public ILocalData {
public:
    template <class T>
    using Observable = std::shared_ptr<Engine::Rx::ReactiveProperty<T>>;

    Observable<bool> MasterVolume = Engine::Rx::MakeReactiveProperty(true);
    Observable<bool> MuteMusic = Engine::Rx::MakeReactiveProperty(false);
    Observable<bool> MuteSound = Engine::Rx::MakeReactiveProperty(false);
    Observable<float> MusicValue = Engine::Rx::MakeReactiveProperty(1.0f);
    Observable<float> SoundValue = Engine::Rx::MakeReactiveProperty(1.0f);

    // A never-stored record keeps the start values above.
    void Init() override {}

    TAPPEL_FIELDS(SoundSetting, TAPPEL_FIELD(MasterVolume, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(MuteMusic, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(MuteSound, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(MusicValue, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(SoundValue, Engine::Reflection::AsProperty))
};

}  // namespace Tarnwell::Scripts::Models
