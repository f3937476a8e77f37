/*
 * Unwraps an exception_ptr by rethrowing it into the std::exception overload; a null pointer gives
 * an empty string, any other thrown type "unknown error".
 */
#include "core/Scripts/Blueprints/BlueprintErrors.hpp"

namespace Blueprints {

std::string FullText(const std::exception& error) {
    return Engine::ExceptionTypeName(error) + ": " + error.what();
}

std::string FullText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return FullText(e);
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Blueprints
