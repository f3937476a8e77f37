#pragma once
// The container's lifecycle interfaces. An object bound under one of them (bind
// it with its interfaces) gets the call; an object bound only as itself does not.
namespace Engine::DI {

// Start-up call, after the container is built, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Tear-down call when the container ends, in reverse creation order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Called once a frame, in the frame loop's tickables phase, while the container lives.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Engine::DI
