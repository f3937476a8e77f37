#pragma once
// The outside SDKs the game calls, in one include: analytics, attribution,
// remote configuration, vibration, links and device facts, each with a
// desktop stand-in and a recording one for tests.

// Analytics, IAnalyticsSdk: the analytics service
#include "engine/Sdk/Analytics.hpp"
// Attribution, IAttributionSdk: the attribution service
#include "engine/Sdk/Attribution.hpp"
// Device, RuntimePlatform, SystemLanguage: what the game may ask of the device
#include "engine/Sdk/DeviceFacts.hpp"
// JsonLinesLog: a readable log of every SDK call
#include "engine/Sdk/JsonLinesLog.hpp"
// LinkOpener, ILinkOpener: opening a link in the browser
#include "engine/Sdk/LinkOpener.hpp"
// RemoteConfig, IRemoteConfigSdk: the remote-configuration service
#include "engine/Sdk/RemoteConfig.hpp"
// SdkSlot: where each SDK keeps the implementation in use
#include "engine/Sdk/SdkSlot.hpp"
// Vibration, IVibrationSdk: the vibration plugin
#include "engine/Sdk/Vibration.hpp"
