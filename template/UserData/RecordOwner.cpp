/*
 * Answers two reflection questions about saved records: which classes implement ILocalData, and
 * which type controls a given record.
 */
#include "template/UserData/RecordOwner.hpp"

#include "template/Models/ISkerrinLocalData.hpp"

namespace Velmora::Skerrin::Skerrin::UserData::RecordOwner {

std::vector<const Engine::Reflection::TypeInfo*> RecordClasses(
    const Engine::Reflection::TypeRegistry& registry) {
    // An unregistered interface gives an empty list instead of a query.
    if (registry.Find<Tarnwell::Scripts::Models::ILocalData>() == nullptr) return {};
    return registry.DerivedTypes<Tarnwell::Scripts::Models::ILocalData>();
}

const Engine::Reflection::TypeInfo* ControllerOf(const Engine::Reflection::TypeRegistry& registry,
                                                 const Tarnwell::Scripts::Models::ILocalData& record) {
    // Null means either that the record is no ISkerrinLocalData or that its controller name is not
    // found.
    const auto* templateRecord = dynamic_cast<const Models::ISkerrinLocalData*>(&record);
    if (templateRecord == nullptr) return nullptr;
    return registry.FindByQualifiedName(templateRecord->ControllerType());
}

}  // namespace Velmora::Skerrin::Skerrin::UserData::RecordOwner
