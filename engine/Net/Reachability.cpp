/*
 * Derives a network route from the system's interface list, or from whatever source was installed
 * in its place. Reachability::Current and Set meet in one mutex-guarded slot, which creates the
 * interface-based source on first need. The lock covers only the slot, not the query, so a source
 * has to cope with concurrent calls itself.
 */
#include "engine/Net/Reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>
#include <utility>

namespace Engine::Net {

namespace {

bool IsCarrierInterface(std::string_view name) {
    return name.starts_with("wwan") || name.starts_with("ppp") || name.starts_with("rmnet");
}

// Any IPv4 address counts. An IPv6 link-local address does not, since an interface can give itself
// one without a router being there.
bool HasRoutableAddress(const sockaddr* address) {
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
}

struct SourceSlot {
    std::mutex Mutex;
    std::shared_ptr<IReachability> Source;
};

SourceSlot& Slot() {
    static SourceSlot slot;
    return slot;
}

// Returns an owning copy, so a source stays alive through its Current() even if Set replaces it
// meanwhile. An empty slot, at the start or after Set(nullptr), is filled here.
std::shared_ptr<IReachability> CurrentSource() {
    SourceSlot& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    if (!slot.Source) slot.Source = std::make_shared<InterfaceReachability>();
    return slot.Source;
}

}  // namespace

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
        case NetworkReachability::NotReachable:
            break;
    }
    return "NotReachable";
}

NetworkReachability InterfaceReachability::Current() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool carrier = false;
    bool local = false;
    // The list has an entry per address, so one interface can appear several times, and an entry's
    // address may be null.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // IFF_UP means enabled, IFF_RUNNING that the link is operational; an enabled port with no
        // cable plugged in typically has only the first.
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
        if (!HasRoutableAddress(entry->ifa_addr)) continue;
        if (entry->ifa_name != nullptr && IsCarrierInterface(entry->ifa_name)) {
            carrier = true;
        } else {
            local = true;
        }
    }
    ::freeifaddrs(list);
    // A local network wins when both kinds are present: `wlan0` and `wwan0` with IPv4 addresses
    // give ReachableViaLocalAreaNetwork.
    if (local) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

NetworkReachability Reachability::Current() {
    return CurrentSource()->Current();
}

void Reachability::Set(std::shared_ptr<IReachability> source) {
    SourceSlot& slot = Slot();
    // Declared before the lock so that it is destroyed after it: a replaced source whose last
    // reference this is runs its destructor with the mutex released.
    std::shared_ptr<IReachability> previous;
    std::lock_guard lock(slot.Mutex);
    previous = std::exchange(slot.Source, std::move(source));
}

}  // namespace Engine::Net
