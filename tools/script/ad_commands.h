#pragma once
// Script commands for the ad network and the network:
//   ads test                          switch to the test back end (fills every format at once)
//   ads house                         back to the house back end
//   ads fill FORMAT yes|no|nothing    fill, answer "No fill.", or answer with neither ad nor error
//   ads latency FORMAT SECONDS        how long a load of the format takes
//   ads load-error FORMAT TEXT...     every load fails with TEXT ("ads load-error FORMAT" clears it)
//   ads show-error FORMAT TEXT...     every show fails with TEXT
//   ads reward FORMAT AMOUNT          the amount the network reports for a reward
//   net on|off|device                 network reachability forced on, off, or the device's own
// FORMAT is Banner, Interstitial, Rewarded, RewardedInterstitial or AppOpen.
#include <optional>
#include <string>
#include <vector>

#include "tools/script/command.h"

namespace mh::script {

std::optional<Command> parseAds(const std::vector<std::string>& words, std::string& error);
std::optional<Command> parseNet(const std::vector<std::string>& words, std::string& error);

}  // namespace mh::script
