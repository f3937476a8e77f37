#pragma once
// A model of a list whose items pick their own template and presenter class.
#include <string>

#include "engine/Reflection/TypeId.hpp"

namespace Tarnwell::Scripts::UIModule {

class MultipleTemplatesModel {
public:
    virtual ~MultipleTemplatesModel() = default;
    // The object name of the item template to use.
    virtual std::string TemplateName() const = 0;
    // The registered presenter class to create for the item.
    virtual Engine::Reflection::TypeId PresenterType() const = 0;
};

}  // namespace Tarnwell::Scripts::UIModule
