#pragma once
// Whether the device has a network route: none, through carrier data, or
// through a local network. It says nothing about whether a server answers.
//
//     if (Engine::Net::Reachability::Current() != NetworkReachability::NotReachable) ...
//
// The system answer comes from the network interfaces: one that is up and
// running, not a loopback, with a routable address (IPv4, or IPv6 other than
// link-local). Mobile broadband interfaces (wwan*, ppp*, rmnet*) count as
// carrier data, every other one as a local network. Tests install a
// FakeReachability and set it. Current() is safe from any thread.
#include <atomic>
#include <memory>
#include <string_view>

namespace Engine::Net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view NetworkReachabilityName(NetworkReachability reachability);

class IReachability {
public:
    virtual ~IReachability() = default;
    // Safe from any thread.
    virtual NetworkReachability Current() = 0;
};

// Asks the system's network interfaces on every call.
class InterfaceReachability : public IReachability {
public:
    NetworkReachability Current() override;
};

class FakeReachability : public IReachability {
public:
    explicit FakeReachability(NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork)
        : value_(value) {}
    NetworkReachability Current() override { return value_.load(); }
    void Set(NetworkReachability value) { value_.store(value); }

private:
    std::atomic<NetworkReachability> value_;
};

class Reachability {
public:
    // The installed source's answer; the system's unless one is set.
    static NetworkReachability Current();
    // Null goes back to the system's interfaces.
    static void Set(std::shared_ptr<IReachability> source);
    static void ResetForTests() { Set(nullptr); }
};

}  // namespace Engine::Net
