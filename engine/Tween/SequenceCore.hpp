#pragma once
// Engine-internal: a sequence's timeline of nested tweens and callbacks.
#include <memory>
#include <vector>

#include "engine/Tween/TweenCore.hpp"

namespace Engine::Tween::Detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(float time, const std::shared_ptr<TweenCore>& tween);
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(float time, TweenCallback callback);

    bool TargetsAlive() const override;
    void Rewind(bool newRun) override;
    void Release() override;

protected:
    void Startup() override {}
    void Render(std::int64_t loop, double loopTime) override;
    void KillNested() override;

private:
    struct Item {
        double Start = 0.0;
        std::shared_ptr<TweenCore> Tween;  // or a callback:
        CallbackSlot Callback;
    };

    // Whether items may still be added (logs why not).
    bool IsOpen(const char* what) const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Add(double start, const std::shared_ptr<TweenCore>& tween);
    void Shift(double seconds);
    // Sequence time (0 to duration) of a loop's position: yoyo and ease applied.
    double SequenceTime(std::int64_t loop, double loopTime) const;
    // Moves every item to sequence time t: forward in insertion order (firing
    // the callbacks passed), backward in reverse order.
    void PositionAt(double time);
    void RewindItems();

    std::vector<Item> items_;
    double lastInsert_ = 0.0;  // where Join puts the next tween
    double lastTime_ = -1.0;   // sequence time last rendered in this loop; -1 before
    std::int64_t lastLoop_ = -1;
};

}  // namespace Engine::Tween::Detail
