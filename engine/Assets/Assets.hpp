#pragma once
// The keyed asset system in one include: loads by key or label through the
// catalog, handles and operations, references, the resources folder and the
// record readers. AssetOperations.hpp and AssetRuntime.hpp are internal.

// AssetCatalog, AssetEntry: addresses, aliases and labels to locations
#include "engine/Assets/AssetCatalog.hpp"
// InvalidKeyException, OperationException: what a failed load reports
#include "engine/Assets/AssetErrors.hpp"
// AssetReference, AssetLabelReference: stored references to assets
#include "engine/Assets/AssetReference.hpp"
// AssetSystem: load, instantiate, release, scene loads by key or label
#include "engine/Assets/AssetSystem.hpp"
// AssetTypes: how an asset of a type is handed out, and its name
#include "engine/Assets/AssetTypes.hpp"
// AssetValue: an operation result with its type erased
#include "engine/Assets/AssetValue.hpp"
// AsyncOperation, AsyncOperationStatus: one running asset operation
#include "engine/Assets/AsyncOperation.hpp"
// AsyncOperationHandle<T>: what every asset call returns
#include "engine/Assets/AsyncOperationHandle.hpp"
// RecordTypes: the name to reader table that turns JSON into records
#include "engine/Assets/RecordTypes.hpp"
// ResourceLocation, IResourceLocator: where the catalog finds an asset
#include "engine/Assets/ResourceLocation.hpp"
// Resources: Load<T> and LoadPrefab from the resources folder
#include "engine/Assets/Resources.hpp"
// SceneInstance: a scene loaded by key and its activation
#include "engine/Assets/SceneInstance.hpp"
// SpriteAssets: PNG pictures and vector shapes as keyed sprites
#include "engine/Assets/SpriteAssets.hpp"
// TextAsset: the whole text of a file
#include "engine/Assets/TextAsset.hpp"
