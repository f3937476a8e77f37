/*
 * Numbers types densely under a lock and makes readable type names for error texts.
 */
#include "engine/Reflection/TypeId.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine::Reflection {

std::uint32_t TypeSlots::Of(TypeId type) {
    static std::mutex mutex;
    static std::unordered_map<TypeId, std::uint32_t> slots;
    std::lock_guard lock(mutex);
    // The size is read before the insert: the first type gets 0, the next 1, and a known type
    // keeps its number.
    auto [it, added] = slots.emplace(type, static_cast<std::uint32_t>(slots.size()));
    return it->second;
}

std::string DiagnosticTypeName(TypeId type) {
    const char* mangled = type.name();
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace Engine::Reflection
