#pragma once
// The scene module in one include: game objects and their components,
// transforms, weak handles, scenes and their loading, and the running
// application. SceneRuntime.hpp is the module's internal owner of every
// object and the driver of the component lifecycle.

// Application: quit, frame rate, focus, pause and quit notifications
#include "engine/Scene/Application.hpp"
// CallbackList: callbacks with removal by id, invoked over a snapshot
#include "engine/Scene/CallbackList.hpp"
// Component: the behaviour attached to game objects
#include "engine/Scene/Component.hpp"
// GameObject: named holders of components in a scene's hierarchy
#include "engine/Scene/GameObject.hpp"
// Object: names, instance ids, destroy, instantiate, find
#include "engine/Scene/Object.hpp"
// RectTransform: the transform of UI objects
#include "engine/Scene/RectTransform.hpp"
// Ref<T>: weak handles to scene objects
#include "engine/Scene/Ref.hpp"
// ReferenceVisitor: a component's references, re-pointed by Instantiate
#include "engine/Scene/ReferenceVisitor.hpp"
// Scene: a handle on a named set of top-level objects
#include "engine/Scene/SceneHandle.hpp"
// SceneManager: scenes by name, single and additive loads, unloads
#include "engine/Scene/SceneManager.hpp"
// SceneOperation: a scene load or unload in progress
#include "engine/Scene/SceneOperation.hpp"
// Transform: position, rotation, scale and the hierarchy
#include "engine/Scene/Transform.hpp"
