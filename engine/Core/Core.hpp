#pragma once
// The engine's core helpers in one include: containers, errors, identifiers
// and random numbers that every other module stands on.

// Array2D<T>: a bounds-checked [column, row] array
#include "engine/Core/Array2D.hpp"
// ArrayPool<T>: scratch arrays rented and returned
#include "engine/Core/ArrayPool.hpp"
// EnumInfo, EnumDeclaration: names of enum values
#include "engine/Core/EnumInfo.hpp"
// ErrorKind and the named error kinds the kit raises
#include "engine/Core/Errors.hpp"
// Guid: 128-bit identifiers, random version 4
#include "engine/Core/Guid.hpp"
// OrderedMap<K, V>: a dictionary in insertion order
#include "engine/Core/OrderedMap.hpp"
// OrderedSet<T>: a hash set in insertion order
#include "engine/Core/OrderedSet.hpp"
// Random, SeededRandomSource: the one random source of the engine
#include "engine/Core/Random.hpp"
// ScopedFlag: a flag raised for the life of a scope
#include "engine/Core/ScopedFlag.hpp"
// Snapshot: a copy of a list to walk while callbacks change it
#include "engine/Core/Snapshot.hpp"
// WalkSafeList<T>: entries that may be added or removed while the list is walked
#include "engine/Core/WalkSafeList.hpp"
// SystemRandom::Fill: bytes from the operating system's random source
#include "engine/Core/SystemRandom.hpp"
