/*
 * Keeps the methods callable by name in a list scanned from the front. Add asks Find first, so
 * each combination of class name, method and "takes an argument" occurs once.
 */
#include "engine/Reflection/InvocationRegistry.hpp"

namespace Engine::Reflection {

void InvocationRegistry::Add(InvocationEntry entry) {
    // The argument's kind is not part of the key: Open() and Open(int) can coexist, Open(int) and
    // Open(float) collide.
    const bool withArgument = entry.Argument != ArgumentKind::None;
    if (Find(entry.TypeFullName, entry.Method, withArgument) != nullptr)
        throw DuplicateKeyException("The method " + entry.TypeFullName + "." + entry.Method +
                                    " is already in the invocation table.");
    entries_.push_back(std::move(entry));
}

const InvocationEntry* InvocationRegistry::Find(std::string_view typeFullName, std::string_view method,
                                                bool withArgument) const {
    for (const auto& entry : entries_)
        if (entry.TypeFullName == typeFullName && entry.Method == method &&
            (entry.Argument != ArgumentKind::None) == withArgument)
            return &entry;
    return nullptr;
}

}  // namespace Engine::Reflection
