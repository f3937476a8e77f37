#pragma once
// The frame loop module in one include: the loop every system runs on, the
// frame clock, and the quit requests the operating system sends. It stands on
// Console alone, so that Async, Scene and everything above can use it.

// PlayerLoop, FramePhase: the phases of a frame and the systems run in each
#include "engine/FrameLoop/PlayerLoop.hpp"
// QuitSignals: SIGINT and SIGTERM turned into the shutdown a window close makes
#include "engine/FrameLoop/QuitSignals.hpp"
// Time: frame time as the game reads it (delta, scaled and real time, time scale)
#include "engine/FrameLoop/Time.hpp"
