#pragma once
// A particle-like burst of shapes (the praise and win effects): it plays once
// each time it is enabled, so switching its object off and on plays it again
// from the start, and reports its end through Ended. The particles of the
// current frame (world positions, colours, sizes) are there for the render
// layer to draw; the component draws nothing itself.
//
// The burst is deterministic: its particles come from a random source seeded
// with Seed(), so every play of the same settings looks the same. Settings
// changed while it plays take effect at the next play. Disabling it mid-burst
// ends it without Ended.
#include <cstdint>
#include <vector>

#include "engine/Animation/AnimationSystem.hpp"
#include "engine/Math/Color.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Rx/Subject.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {

struct EffectParticle {
    Vector3 Position;  // world space
    Engine::Color Color;
    float Size = 0.0f;  // world units across
};

class EffectBurst : public Component, public IFrameAnimated {
public:
    EffectBurst();
    // Copies the settings; the copy starts without a burst or handlers.
    EffectBurst(const EffectBurst& other);
    ~EffectBurst() override;

    // Seconds a burst lasts (negative values are stored as 0). 1 by default.
    float Duration() const { return duration_; }
    void SetDuration(float seconds);
    // 24 by default (negative values are stored as 0).
    int ParticleCount() const { return particleCount_; }
    void SetParticleCount(int count);
    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    // How far from the object the particles fly, at most (world units). 1.5 by default.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    // A particle's starting size, on average (world units). 0.2 by default.
    float ParticleSize() const { return particleSize_; }
    void SetParticleSize(float size) { particleSize_ = size; }
    // The colours particles pick from (white when empty).
    const std::vector<Engine::Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Engine::Color> colors) { colors_ = std::move(colors); }

    // Starts the burst from the beginning (also while one plays).
    void Play();
    // Ends the burst at once, without Ended.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds since the burst began.
    float ElapsedTime() const { return elapsed_; }
    // The particles to draw this frame (empty when not playing).
    const std::vector<EffectParticle>& Particles() const { return particles_; }

    // Raised when a burst has run its duration.
    Rx::Subject<EffectBurst&>& Ended() { return ended_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Seeded {
        Vector3 Direction;
        float Reach;
        float Size;
        Engine::Color Color;
    };

    void AdvanceFrame(float deltaTime) override;
    void UpdateParticles();

    float duration_ = 1.0f;
    int particleCount_ = 24;
    std::uint32_t seed_ = 1;
    float radius_ = 1.5f;
    float particleSize_ = 0.2f;
    std::vector<Engine::Color> colors_;
    std::vector<Seeded> seeded_;
    std::vector<EffectParticle> particles_;
    Rx::Subject<EffectBurst&> ended_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Engine
