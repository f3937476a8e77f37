/*
 * Computes a burst of particles that fly outwards, shrink and fade. Play draws the random part of
 * each particle once into seeded_; UpdateParticles then derives particles_ from that and the
 * elapsed time alone, so no error builds up from frame to frame. AdvanceFrame moves the clock and,
 * at the end, clears the particles and raises the event. Enabling starts a burst and disabling
 * cuts it short.
 */
#include "engine/Animation/EffectBurst.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.hpp"

namespace Engine {
namespace {

// The burst's one random source: a seedable generator (SplitMix64), values
// from 0 up to but excluding 1.
float NextRandom01(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the division can't round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

const std::vector<Color>& DefaultColors() {
    static const std::vector<Color> colors{Color::FromBytes(255, 214, 64), Color::FromBytes(255, 120, 80),
                                           Color::FromBytes(120, 200, 255), Color::FromBytes(150, 235, 120)};
    return colors;
}

}  // namespace

EffectBurst::EffectBurst() : colors_(DefaultColors()) {}

EffectBurst::EffectBurst(const EffectBurst& other)
    : Component(other),
      duration_(other.duration_),
      particleCount_(other.particleCount_),
      seed_(other.seed_),
      radius_(other.radius_),
      particleSize_(other.particleSize_),
      colors_(other.colors_) {}

EffectBurst::~EffectBurst() = default;

void EffectBurst::SetDuration(float seconds) {
    // NaN and infinity are stored as 0 too.
    duration_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void EffectBurst::SetParticleCount(int count) {
    particleCount_ = std::max(count, 0);
}

void EffectBurst::Play() {
    // Works on a copy, so seed_ stays as set and the next play repeats the same sequence.
    std::uint64_t state = seed_;
    seeded_.clear();
    seeded_.reserve(static_cast<std::size_t>(particleCount_));
    for (int i = 0; i < particleCount_; ++i) {
        // Each particle takes four draws in a fixed order: angle, reach, size, colour. Reordering
        // them or adding one changes the look of every existing seed.
        const float angle = 2.0f * Mathf::PI * NextRandom01(state);
        // Reach lies between half and all of the radius, so radius 1.5 gives 0.75 to 1.5.
        const float reach = radius_ * (0.5f + 0.5f * NextRandom01(state));
        const float size = particleSize_ * (0.6f + 0.8f * NextRandom01(state));
        const float pick = NextRandom01(state);
        Color color = Color::White();
        if (!colors_.empty()) {
            // A pick of 0.6 among four colours gives 2.4, cut to index 2. The min holds the index
            // to the last colour.
            const auto index = std::min(colors_.size() - 1, static_cast<std::size_t>(pick * colors_.size()));
            color = colors_[index];
        }
        seeded_.push_back({Vector3(std::cos(angle), std::sin(angle), 0.0f), reach, size, color});
    }
    elapsed_ = 0.0f;
    playing_ = true;
    // Fills particles_ at once, so there is something to draw before the first advance.
    UpdateParticles();
}

void EffectBurst::Stop() {
    playing_ = false;
    particles_.clear();
}

void EffectBurst::UpdateParticles() {
    const float u = duration_ > 0.0f ? Mathf::Clamp01(elapsed_ / duration_) : 0.0f;
    // Halfway through, at u = 0.5, a particle has covered 0.75 of its reach, has half its alpha
    // and is at 0.65 of its size.
    const float travel = 1.0f - (1.0f - u) * (1.0f - u);  // fast out, slowing down
    // Read at every update, so a running burst follows its object.
    const Vector3 centre = GetTransform() ? GetTransform()->Position() : Vector3::Zero();
    particles_.resize(seeded_.size());
    for (std::size_t i = 0; i < seeded_.size(); ++i) {
        const Seeded& seed = seeded_[i];
        particles_[i] = {centre + seed.Direction * (seed.Reach * travel),
                         seed.Color.WithAlpha(seed.Color.A * (1.0f - u)), seed.Size * (1.0f - 0.7f * u)};
    }
}

void EffectBurst::AdvanceFrame(float deltaTime) {
    if (!playing_) return;
    elapsed_ += deltaTime;
    if (elapsed_ < duration_) {
        UpdateParticles();
        return;
    }
    // Stopping comes before the event, so a handler may call Play again without the new burst
    // being cleared here.
    Stop();
    ended_.Dispatch(*this);
}

void EffectBurst::OnEnable() {
    AnimationSystem::Add(*this, *this);
    Play();
}

void EffectBurst::OnDisable() {
    AnimationSystem::Remove(*this);
    Stop();
}

}  // namespace Engine
