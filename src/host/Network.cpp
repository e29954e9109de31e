/*
 * Reports a connection if some network interface other than loopback is running, and none if the
 * system can't list them.
 */
#include "host/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Tavek::Host {

bool isInternetReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        connected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return connected;
}

} // namespace Tavek::Host
