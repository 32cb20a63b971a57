#pragma once
// Whether the device has a way to the network: some interface other than loopback is up, running
// and has an address. A test or script may force the answer either way.
namespace mh {

bool deviceHasNetwork();

}  // namespace mh
