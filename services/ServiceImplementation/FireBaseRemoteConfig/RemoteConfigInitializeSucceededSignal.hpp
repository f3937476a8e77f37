#pragma once
// Fired once per successful remote-configuration fetch, before the fetched
// values are activated: its handlers read the values of the previous run.
namespace ServiceImplementation::FireBaseRemoteConfig {

class RemoteConfigInitializeSucceededSignal {};

}  // namespace ServiceImplementation::FireBaseRemoteConfig
