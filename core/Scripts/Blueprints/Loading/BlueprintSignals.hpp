#pragma once
// The signals of the table load, declared on the project container's bus by
// the blueprint services installer.
#include <cstdint>
#include <mutex>
#include <string>

namespace Blueprints {

// A fraction done, from 0 to 1.
class IProgressPercent {
public:
    virtual ~IProgressPercent() = default;
    virtual float Percent() const = 0;
};

// The archive download: bytes received / total bytes; 1 when the packaged
// tables are read and nothing is downloaded.
class LoadBlueprintDataProgressSignal : public IProgressPercent {
public:
    LoadBlueprintDataProgressSignal() = default;
    explicit LoadBlueprintDataProgressSignal(float percent) : percent_(percent) {}

    float Percent() const override { return percent_; }
    void SetPercent(float percent) { percent_ = percent; }

private:
    float percent_ = 0.0f;
};

// Tables read so far out of the tables to read. The loader owns one and fires
// it again after each change, from worker threads, one at a time: the change
// and the fire happen under its lock, so a subscriber sees each count once
// and in order (and must hand any user-interface work to the main thread).
class ReadBlueprintProgressSignal : public IProgressPercent {
public:
    ReadBlueprintProgressSignal() = default;
    ReadBlueprintProgressSignal(const ReadBlueprintProgressSignal& other)
        : MaxBlueprint(other.MaxBlueprint), CurrentProgress(other.CurrentProgress) {}
    ReadBlueprintProgressSignal& operator=(const ReadBlueprintProgressSignal& other) {
        MaxBlueprint = other.MaxBlueprint;
        CurrentProgress = other.CurrentProgress;
        return *this;
    }

    // CurrentProgress / MaxBlueprint; 1 when there is nothing to read.
    float Percent() const override {
        if (MaxBlueprint <= 0) return 1.0f;
        return static_cast<float>(CurrentProgress) / static_cast<float>(MaxBlueprint);
    }

    // Held while the counts change and the signal is fired.
    std::mutex& Lock() const { return lock_; }

    std::int32_t MaxBlueprint = 0;
    std::int32_t CurrentProgress = 0;

private:
    mutable std::mutex lock_;
};

// Every table has been read (also when some failed); fired on the main thread.
struct LoadBlueprintDataSucceedSignal {};

// An archive to load, by address and hash. Defined for callers; the loader
// neither declares nor fires it.
struct LoadBlueprintDataSignal {
    std::string Url;
    std::string Hash;
};

}  // namespace Blueprints
