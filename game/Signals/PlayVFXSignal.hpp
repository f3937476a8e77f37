#pragma once
// Declared with the game's signals for effects; nothing fires or handles it.
// No fields.
namespace Velmora::Tappel::Signals {

struct PlayVFXSignal {};

}  // namespace Velmora::Tappel::Signals
