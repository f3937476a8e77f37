#pragma once
// The dependency-injection module in one include: containers, their bindings,
// the objects they build and the contexts that build them.
//
// A class that only declares what it needs includes Deps.hpp alone.

// ProjectContext, SceneContext: components that build containers
#include "engine/DI/Context.hpp"
// Deps, Fields, Methods, Optional: what a class asks to be injected
#include "engine/DI/Deps.hpp"
// DiContainer: Bind, Resolve, Instantiate, Inject, Start, End
#include "engine/DI/DiContainer.hpp"
// IFactory, PlaceholderFactory, PooledFactory: objects on demand
#include "engine/DI/Factory.hpp"
// Installer<Self>: a group of bindings run into a container
#include "engine/DI/Installer.hpp"
// InstallerComponent: an installer a context runs, as a component
#include "engine/DI/InstallerComponent.hpp"
// IInitializable, IDisposable, ITickable: calls a container makes
#include "engine/DI/Lifecycle.hpp"
// MemoryPool, IMemoryPool: built once, spawned and despawned
#include "engine/DI/MemoryPool.hpp"
// WhileAlive: a signal subscription that ends with its owner object
#include "engine/DI/OwnerAlive.hpp"
// ModuleBuilder, ClassBuilder: entering classes in the class registry
#include "engine/DI/Registration.hpp"
// ConfigFromResources: a binding served by a config asset
#include "engine/DI/ResourceSources.hpp"
// NewComponentOnNewGameObject, ComponentInNewCopyOf(Resource)
#include "engine/DI/SceneSources.hpp"
// SignalBus, SignalBusInstaller: declared events fired and handled
#include "engine/DI/SignalBus.hpp"
