#pragma once
// The Pelvo publisher's analytics records. Each goes out under the snake-case
// form of its class name, with one parameter per field in field order.
#include <string>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Pelvo {

using Core::AnalyticServices::Data::IEvent;

// A click on a button of a template-based screen: "<scene>/<view class>" and
// the button object's name.
class ButtonClick : public IEvent {
public:
    ButtonClick(std::string screen_name, std::string name)
        : screen_name(std::move(screen_name)), name(std::move(name)) {}
    std::string screen_name;
    std::string name;
    TAPPEL_FIELDS(ButtonClick, TAPPEL_FIELD(screen_name), TAPPEL_FIELD(name))
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Pelvo
