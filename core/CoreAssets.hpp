#pragma once
// The foundation kit's own keyed assets, entered into the asset catalog once at
// start-up (after the engine's and before the later libraries'):
// - "AudioSource": the pooled audio-source object the audio service plays on;
// - "UIPopupNotice": the notification popup's view template.
namespace Tarnwell::Scripts {

void RegisterCoreAssets();

}  // namespace Tarnwell::Scripts
