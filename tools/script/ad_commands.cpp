/*
 * Parses the "ads" and "net" script commands into closures that run later against the session's
 * world. Word counts, format names and numbers are checked while parsing; whether the test back
 * end is in use can only be known at run time, because an earlier command in the same script may
 * switch it. The commands that tune a format go through change, which edits one setting of that
 * back end and leaves the rest as they were.
 */
#include "tools/script/ad_commands.h"

#include <chrono>
#include <cmath>

#include "engine/ads/ad_network.h"
#include "engine/ads/house_backend.h"
#include "engine/ads/test_backend.h"
#include "engine/net/net.h"
#include "tools/script/compare.h"
#include "tools/script/lookup.h"

namespace mh::script {
namespace {

using Words = std::vector<std::string>;

// Matching is case-sensitive, and the index is cast straight to the enum, so names() must list the
// formats in the order of their values, starting at zero.
std::optional<AdFormat> formatNamed(const std::string& name) {
  const auto names = EnumNames<AdFormat>::names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return AdFormat(i);
  return std::nullopt;
}

// Gives an empty string when no word is left from that index on.
std::string joined(const Words& w, size_t from) {
  std::string out;
  for (size_t i = from; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
  return out;
}

// Changes the test back end's setting for one format; fails when another back end is in use.
Command change(AdFormat format, const std::function<void(TestAdBackend::FormatSetting&)>& edit) {
  return {[format, edit](ScriptContext& c) {
            auto* test = dynamic_cast<TestAdBackend*>(&c.session.world().system<AdNetwork>().backend());
            if (!test) return Outcome::failed("the ad network is not on its test back end (\"ads test\" first)");
            // The current setting is copied, edited and written back whole, so a new latency keeps
            // the fill and error texts set earlier.
            auto s = test->setting(format);
            edit(s);
            test->configure(format, s);
            return Outcome::done();
          },
          true};
}

}  // namespace

std::optional<Command> parseAds(const Words& w, std::string& error) {
  if (w.size() == 2 && (w[1] == "test" || w[1] == "house")) {
    const bool test = w[1] == "test";
    return Command{[test](ScriptContext& c) {
                     AdNetwork& ads = c.session.world().system<AdNetwork>();
                     // Each run builds a new back end, so a second "ads test" starts without the
                     // settings made through the first.
                     if (test)
                       ads.setBackend(std::make_shared<TestAdBackend>());
                     else
                       ads.setBackend(std::make_shared<HouseBackend>());
                     ads.setLockstep(true);
                     return Outcome::done();
                   },
                   true};
  }
  // The format is read from w[2] below, so shorter lines must stop here.
  if (w.size() < 3) {
    error = "expected \"ads test|house\" or \"ads fill|latency|load-error|show-error|reward FORMAT ...\"";
    return std::nullopt;
  }
  const auto format = formatNamed(w[2]);
  if (!format) {
    error = "ads: " + inQuotes(w[2]) +
            " is not an ad format (Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen)";
    return std::nullopt;
  }
  const std::string& what = w[1];
  // A known word with a wrong count or choice matches none of these branches and gets the usage
  // error at the end.
  if (what == "fill" && w.size() == 4 && (w[3] == "yes" || w[3] == "no" || w[3] == "nothing")) {
    const auto fill = w[3] == "yes"  ? TestAdBackend::Fill::Ad
                      : w[3] == "no" ? TestAdBackend::Fill::NoFill
                                     : TestAdBackend::Fill::Nothing;
    return change(*format, [fill](auto& s) { s.fill = fill; });
  }
  if ((what == "latency" || what == "reward") && w.size() == 4) {
    auto n = parseNumber(w[3]);
    if (!n || *n < 0) {
      error = "ads " + what + ": " + inQuotes(w[3]) + " is not a number";
      return std::nullopt;
    }
    if (what == "reward") return change(*format, [a = *n](auto& s) { s.rewardAmount = a; });
    // Seconds are rounded to whole milliseconds: 0.25 becomes 250, and 0.0004 becomes 0.
    const std::chrono::milliseconds ms(int64_t(std::llround(*n * 1000)));
    return change(*format, [ms](auto& s) { s.latency = ms; });
  }
  // With no words after the format the text is empty, which is how the error is cleared.
  if (what == "load-error") return change(*format, [t = joined(w, 3)](auto& s) { s.loadError = t; });
  if (what == "show-error") return change(*format, [t = joined(w, 3)](auto& s) { s.showError = t; });
  error =
      "expected \"ads fill FORMAT yes|no|nothing\", \"ads latency|reward FORMAT NUMBER\" or "
      "\"ads load-error|show-error FORMAT TEXT\"";
  return std::nullopt;
}

std::optional<Command> parseNet(const Words& w, std::string& error) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off" && w[1] != "device")) {
    error = "expected \"net on|off|device\"";
    return std::nullopt;
  }
  // Three states: true forces the network on, false forces it off, and an empty value stands for
  // "device".
  std::optional<bool> forced;
  if (w[1] != "device") forced = w[1] == "on";
  return Command{[forced](ScriptContext& c) {
                   c.session.world().system<Net>().forceReachability(forced);
                   return Outcome::done();
                 },
                 true};
}

}  // namespace mh::script
