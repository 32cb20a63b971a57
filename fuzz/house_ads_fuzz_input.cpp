/*
 * Feeds raw bytes to the house-ad list reader or to the picture reader and reports a broken
 * promise as text. An input the reader refuses is a normal result: accepted stays false, and
 * broken stays empty as long as the refusal itself was well behaved.
 */
#include "fuzz/house_ads_fuzz_input.h"

#include <string_view>

#include "engine/net/picture.h"
#include "game/ads/game.h"
#include "game/ads/json_helper.h"

namespace mh::fuzz {

namespace {
bool same(const game::Game& a, const game::Game& b) {
  return a.GameId == b.GameId && a.GameLink == b.GameLink && a.Interstitial == b.Interstitial && a.Banner == b.Banner &&
         a.Native == b.Native;
}
}  // namespace

NetFuzzResult runHouseListInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  NetFuzzResult r;
  std::string error;
  const auto games = game::JsonHelper::FromJson<game::Game>(text, &error);
  // The error text alone marks failure, so an empty list without an error counts as accepted and
  // goes on to the round trip.
  if (!error.empty()) {
    if (!games.empty()) r.broken = "an unusable list still gave entries";
    return r;
  }
  r.accepted = true;
  std::string again;
  const auto back = game::JsonHelper::FromJson<game::Game>(game::JsonHelper::ToJson(games), &again);
  if (!again.empty()) return {true, "the written list does not read: " + again};
  // Lengths must match before the loop below, which indexes both lists by the first one's size.
  if (back.size() != games.size()) return {true, "the written list has another length"};
  for (size_t i = 0; i < games.size(); ++i)
    if (!same(games[i], back[i])) return {true, "entry " + std::to_string(i) + " changed on the way back"};
  return r;
}

NetFuzzResult runPictureInput(const uint8_t* data, size_t size) {
  constexpr int kSide = 512;  // small, so the fuzzer spends its time on the decoder and not on memory
  NetFuzzResult r;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error, checkError;
  // House ads are checked on arrival and decoded when first shown: what decodes must pass the check.
  const auto checked = checkPicture(bytes, kSide, checkError);
  const auto picture = decodePicture(bytes, kSide, error);
  // A picture that passes the check but fails to decode is no broken promise; only the reverse is,
  // further down.
  if (!picture) {
    if (error.empty()) r.broken = "a refused picture gave no reason";
    if (!checked && checkError.empty()) r.broken = "a picture refused by the check gave no reason";
    return r;
  }
  r.accepted = true;
  // The order matters: once both sides are known to be 1 to 512, the product below cannot
  // overflow. A 2 x 3 picture must hold 24 bytes.
  if (picture->width <= 0 || picture->height <= 0 || picture->width > kSide || picture->height > kSide)
    r.broken = "a decoded picture is outside the size cap";
  else if (picture->rgba.size() != size_t(picture->width) * size_t(picture->height) * 4)
    r.broken = "a decoded picture's pixels do not match its size";
  else if (!checked)
    r.broken = "a picture that decodes fails the check: " + checkError;
  else if (checked->width != picture->width || checked->height != picture->height)
    r.broken = "the check and the decoder disagree on the picture's size";
  return r;
}

}  // namespace mh::fuzz
