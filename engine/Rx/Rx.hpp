#pragma once
// The reactive module: disposables, observables, subjects, reactive
// properties and frame-loop timers.
#include "engine/Rx/Disposable.hpp"
#include "engine/Rx/Observable.hpp"
#include "engine/Rx/ReactiveProperty.hpp"
#include "engine/Rx/Subject.hpp"
#include "engine/Rx/Timer.hpp"
