#pragma once
// The input module in one include: the per-frame input snapshot, pointer
// events and their event system, the 2-D colliders and raycaster that taps
// hit, and the scripted player for tests. InputFeed.hpp is the snapshot's
// internal event feed.

// BoxCollider2D: a rectangle hit target
#include "engine/Input/BoxCollider2D.hpp"
// CircleCollider2D: a circle hit target
#include "engine/Input/CircleCollider2D.hpp"
// Collider2D: the base of the 2-D hit targets
#include "engine/Input/Collider2D.hpp"
// EdgeCollider2D: a thickened polyline hit target
#include "engine/Input/EdgeCollider2D.hpp"
// EventSystem: this frame's pointers turned into pointer events
#include "engine/Input/EventSystem.hpp"
// Input::GetKeyDown, Input::Touches, Touch, ...: the frame's input snapshot
#include "engine/Input/InputSnapshot.hpp"
// KeyCode: keys by their SDL key codes
#include "engine/Input/KeyCode.hpp"
// Physics2DRaycaster: finds the colliders under the pointer
#include "engine/Input/Physics2DRaycaster.hpp"
// PointerEventData, IPointer*Handler, IRaycaster: pointer input and what it hits
#include "engine/Input/PointerEvents.hpp"
// TestDriver: a scripted player feeding the next frames' input
#include "engine/Input/TestDriver.hpp"
