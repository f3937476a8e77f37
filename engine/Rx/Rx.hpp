#pragma once
// The reactive module: disposables, observables, subjects, reactive
// properties and frame-loop timers.

// IDisposable, CompositeDisposable, AddTo: subscriptions that end by Dispose
#include "engine/Rx/Disposable.hpp"
// Observable<T>: values followed with a callback
#include "engine/Rx/Observable.hpp"
// ReactiveProperty<T>: an observable value
#include "engine/Rx/ReactiveProperty.hpp"
// Subject<T>: a multicast event on the main thread
#include "engine/Rx/Subject.hpp"
// timers on the frame loop in scaled game time
#include "engine/Rx/Timer.hpp"
