#pragma once
// The processor time of the calling thread, for the benchmarks that time a
// figure and its baseline in alternating batches: on a shared, busy machine
// the time a thread waits for a core would otherwise land on whichever side
// happened to be running.
#include <time.h>

namespace Bench {

class ThreadClock {
public:
    // Seconds of processor time this thread has used.
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

}  // namespace Bench
