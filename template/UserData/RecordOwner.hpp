#pragma once
// Which record classes there are and which controller owns a record: what the
// record bindings and the user-data loader agree on.
//
// The record classes are the concrete ILocalData classes of the class
// registry the container was made over, in its order: each library lists its
// classes explicitly in its RegisterTypes, so a record exists for the
// application only when a library registers it (a test's own records live in
// a test's own registry).
#include <vector>

#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Velmora::Skerrin::Skerrin::UserData::RecordOwner {

std::vector<const Engine::Reflection::TypeInfo*> RecordClasses(
    const Engine::Reflection::TypeRegistry& registry);

// The controller class a template record (ISkerrinLocalData) names in its
// ControllerType; null for other records and for a name the registry does not
// know.
const Engine::Reflection::TypeInfo* ControllerOf(const Engine::Reflection::TypeRegistry& registry,
                                                 const Tarnwell::Scripts::Models::ILocalData& record);

}  // namespace Velmora::Skerrin::Skerrin::UserData::RecordOwner
