/*
 * Fills the notification texts by passing the stored title or body, with the caller's arguments,
 * through the composite formatter; the record itself stays unchanged.
 */
#include "template/Blueprints/SkerrinNotificationDataBlueprint.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

std::string SkerrinNotificationDataRecord::GetTitle(std::span<const Engine::FormatArg> args) const {
    return Engine::CompositeFormat::Format(Title, args);
}

std::string SkerrinNotificationDataRecord::GetBody(std::span<const Engine::FormatArg> args) const {
    return Engine::CompositeFormat::Format(Body, args);
}

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
