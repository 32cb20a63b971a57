#pragma once
// "file:" addresses, which name files the game ships under its content directory
// ("file:ads/house_ads.json", or "file:///abs/path" inside it). A path that leads outside the
// content directory, by "..", by a symbolic link or by being absolute elsewhere, is refused.
#include <filesystem>
#include <string>
#include <string_view>

namespace mh {

bool isFileAddress(std::string_view url);

// The file the address names under `root`, or an empty path with `error` set.
std::filesystem::path resolveFileAddress(std::string_view url, const std::filesystem::path& root, std::string& error);

}  // namespace mh
