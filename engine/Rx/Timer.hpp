#pragma once
// Timers on the frame loop, in scaled game time (a time scale of 0 stops
// them), for the main thread. Each subscription runs its own timer and
// receives the tick number, from 0.
//   Timer(due):         one tick once `due` seconds have passed;
//   Timer(due, period): a first tick at `due`, then one each period;
//   Interval(period):   Timer(period, period).
// A due time of 0 ticks at once, inside Subscribe. Later ticks come in the
// Timers phase of a later frame, at most one per frame per timer; a timer that
// fell behind by more than a period skips the missed ticks. A period of 0 ticks
// every frame. Disposing the subscription stops the timer, also from inside its
// own tick. A tick handler that throws is written to the console as an
// unhandled error and its timer stops.
#include <cstdint>
#include <memory>

#include "engine/Rx/Observable.hpp"

namespace Engine::Rx {

std::shared_ptr<IObservable<std::int64_t>> Timer(double dueSeconds);
std::shared_ptr<IObservable<std::int64_t>> Timer(double dueSeconds, double periodSeconds);
std::shared_ptr<IObservable<std::int64_t>> Interval(double periodSeconds);

// Stops every running timer. The timer system stays registered with the frame loop.
void ResetTimersForTests();
std::size_t RunningTimerCount();

}  // namespace Engine::Rx
