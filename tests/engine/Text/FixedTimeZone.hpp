#pragma once
// Sets the process time zone for one test (POSIX TZ text; "ICT-7" is UTC+7)
// and restores the previous one afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace TextTests {

class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace TextTests
