#pragma once
// The error a recycling view raises when it is used against its rules (a
// call that would start a visibility pass while one is running, a holder
// without a root, a template without a size).
#include "engine/Core/Errors.hpp"

namespace Engine::UI {

class RecyclingViewException : public InvalidOperationException {
public:
    explicit RecyclingViewException(const std::string& message) : InvalidOperationException(message) {}
    const char* TypeName() const noexcept override { return "RecyclingViewException"; }
};

}  // namespace Engine::UI
