/*
 * Walks the system's interface list and stops at the first match; if the list cannot be read, the
 * answer is no network.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace mh {

bool deviceHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    const unsigned flags = a->ifa_flags;
    found = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace mh
