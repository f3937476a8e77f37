#pragma once
// The class registry in one include: type identities, registered classes
// and their members, value shapes and attributes. Registering classes needs
// the container and lives beside it (engine/DI/Registration.hpp).

// attributes attached to a class or member at registration
#include "engine/Reflection/Attributes.hpp"
// FieldList: the members of a record, declared once
#include "engine/Reflection/FieldList.hpp"
// InvocationRegistry: the methods data may call by name
#include "engine/Reflection/InvocationRegistry.hpp"
// TypeIdOf, TypeSlots, DynamicTypeOf: type identities
#include "engine/Reflection/TypeId.hpp"
// TypeRegistry, TypeInfo, CastPath: every class the program knows
#include "engine/Reflection/TypeRegistry.hpp"
// value shapes: what kind of value a member holds
#include "engine/Reflection/ValueShape.hpp"
// ValueType: what a value type is made of
#include "engine/Reflection/ValueType.hpp"
