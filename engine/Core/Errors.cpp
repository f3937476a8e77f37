/*
 * Turns a caught exception into a printable kind, cross-casting to ErrorKind first and falling
 * back to the runtime type.
 */
#include "engine/Core/Errors.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Engine {

std::string ExceptionTypeName(const std::exception& error) {
    if (const auto* kind = dynamic_cast<const ErrorKind*>(&error)) return kind->TypeName();
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangler mallocs its result, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace Engine
