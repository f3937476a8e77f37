/*
 * Reads and writes typed values in a dictionary keyed by snake-case names. Read and Write convert
 * the name in the same way, so a property written as InstallId is found again under install_id.
 * Write feeds two dictionaries: store_ keeps the latest value of a key, while changedProps_
 * gathers what TakeChangedProps later hands over.
 */
#include "services/Core/AnalyticServices/Data/UserProperties.hpp"

#include <fmt/format.h>

#include "core/Scripts/Utilities/StringExtension.hpp"
#include "engine/Console/Console.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"

namespace Core::AnalyticServices::Data {

using Tarnwell::Scripts::Utilities::StringExtension::ToSnakeCase;

namespace {
// Maps a property's C++ type to the type looked up in AnalyticValue and to the name printed in the
// wrong-type error. The primary template has no body, so a type without a specialization does not
// compile.
template <class T>
struct PropertyType;
template <>
struct PropertyType<Text> {
    using Stored = std::string;
    static constexpr std::string_view Name = "String";
};
template <>
struct PropertyType<std::int32_t> {
    using Stored = std::int32_t;
    static constexpr std::string_view Name = "Int32";
};
template <>
struct PropertyType<bool> {
    using Stored = bool;
    static constexpr std::string_view Name = "Boolean";
};
template <>
struct PropertyType<double> {
    using Stored = double;
    static constexpr std::string_view Name = "Double";
};
}  // namespace

template <class T>
T UserProperties::Read(std::string_view name) const {
    const std::string key = ToSnakeCase(name);
    const AnalyticValue* stored = store_.Find(key);
    if (stored == nullptr) return T{};
    if (const auto* value = stored->Get<typename PropertyType<T>::Stored>()) return T(*value);
    ReportWrongType(key, PropertyType<T>::Name);
    return T{};
}

// The header's inline getters call Read, whose body is visible only here, so a property type needs
// its explicit instantiation in this list or the program fails to link.
template Text UserProperties::Read<Text>(std::string_view) const;
template std::int32_t UserProperties::Read<std::int32_t>(std::string_view) const;
template bool UserProperties::Read<bool>(std::string_view) const;
template double UserProperties::Read<double>(std::string_view) const;

void UserProperties::ReportWrongType(const std::string& key, std::string_view type) const {
    Engine::Console::LogError(fmt::format("attempted to get {0} by wrong type {1}", key, type));
}

void UserProperties::Write(std::string_view name, AnalyticValue value) {
    if (value.IsNone()) return;
    const std::string key = ToSnakeCase(name);
    if (const AnalyticValue* stored = store_.Find(key); stored != nullptr && *stored == value) return;
    // Both dictionaries are updated before the dispatch, so a subscriber that reads the property
    // sees the new value. The value is copied first and moved second.
    store_.Set(key, value);
    changedProps_.Set(key, std::move(value));
    propertyChanged_.Dispatch(std::string(name));
}

void UserProperties::SetLocation(const Text& value) {
    // The old place is read before the first Write replaces it. With no earlier place, setting
    // "Menu" stores Location, leaves LocationPrev untouched and tracks LocationChange("Menu",
    // none). Both writes come before Track so that this event can carry them.
    const Text previous = Location();
    if (previous == value) return;
    Write("Location", AnalyticValue(value));
    Write("LocationPrev", AnalyticValue(previous));
    analyticServices_->Track(std::make_shared<CommonEvents::LocationChange>(value, previous));
}

AnalyticDictionary UserProperties::TakeChangedProps() {
    AnalyticDictionary taken = std::move(changedProps_);
    // A move need not leave its source empty; the clear keeps a change from being handed over
    // twice.
    changedProps_.Clear();
    return taken;
}

}  // namespace Core::AnalyticServices::Data
