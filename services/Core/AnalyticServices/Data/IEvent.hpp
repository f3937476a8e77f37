#pragma once
// The marker of every analytics event. An event's class name and its public
// members are its wire form: trackers send the snake-case class name as the
// event name and the members (declared in its field list) as parameters, so
// renaming a class or member renames the event or parameter on the wire.
namespace Core::AnalyticServices::Data {

class IEvent {
public:
    virtual ~IEvent() = default;
};

}  // namespace Core::AnalyticServices::Data
