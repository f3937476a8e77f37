#pragma once
// The foundation kit's own keyed assets, entered into the asset catalog at
// start-up (after the engine's and before the later libraries'):
// - "AudioSource": the pooled audio-source object the audio service plays on;
// - "UIPopupNotice": the notification popup's view template;
// - "None_Texture" and "LoadingIcon": the image loader's placeholder sprite
//   and loading icon.
// The kit's root installer calls it too, so a project container never starts
// without them. Keys already in the catalog are left as they are: a second
// call adds nothing.
namespace Tarnwell::Scripts {

void RegisterCoreAssets();

}  // namespace Tarnwell::Scripts
