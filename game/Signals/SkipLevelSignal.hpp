#pragma once
// Fired by the in-level screen once the skip's rewarded ad has completed: the
// game manager advances past the level and builds the next one. No fields.
namespace Velmora::Tappel::Signals {

struct SkipLevelSignal {};

}  // namespace Velmora::Tappel::Signals
