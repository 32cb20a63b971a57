#pragma once
// The plain records of the ad network's surface: formats, requests, errors, rewards, sizes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace mh {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* adFormatName(AdFormat format);

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

// What an ad is asked for with; every load builds its own.
struct AdRequest {
  std::vector<std::string> keywords;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdValue {
  int64_t micros = 0;
  std::string currencyCode;
};

struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };
enum class AdOrientation { Portrait, Landscape };

// What initialisation reports; callers are free to ignore it.
struct InitStatus {
  std::string backend;
};

}  // namespace mh

MH_ENUM_NAMES(mh::AdFormat, "Banner", "Interstitial", "Rewarded", "RewardedInterstitial", "AppOpen");
