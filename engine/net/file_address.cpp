/*
 * Turns a "file:" address into a canonical path and accepts it only when that path is the content
 * directory itself or lies below it. Root and named path are both made canonical before they are
 * compared, so ".." and symbolic links are resolved first. A refusal returns an empty path and
 * puts the reason in `error`.
 */
#include "engine/net/file_address.h"

#include <cctype>

namespace mh {
namespace {

// `prefix` must be lower case, because only the characters of `s` are folded.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Whether `path` is `root` or lies below it (both already canonical).
bool inside(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator
    // Whole elements are compared, so /data/content2 does not count as below /data/content.
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

bool isFileAddress(std::string_view url) { return startsWithNoCase(url, "file:"); }

std::filesystem::path resolveFileAddress(std::string_view url, const std::filesystem::path& root, std::string& error) {
  namespace fs = std::filesystem;
  // Drops "file:", so isFileAddress must have accepted `url` first.
  std::string_view rest = url.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    if (!rest.starts_with("/")) {  // file://host/... names another machine
      error = "file address names a host: " + std::string(url.substr(0, 200));
      return {};
    }
  }
  if (rest.empty() || rest.find('\0') != std::string_view::npos || rest.find('%') != std::string_view::npos ||
      rest.find('?') != std::string_view::npos || rest.find('#') != std::string_view::npos) {
    error = "not a plain file address: " + std::string(url.substr(0, 200));
    return {};
  }
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec || root.empty()) {
    error = "no content directory for file addresses";
    return {};
  }
  const fs::path named(rest);
  // Missing files pass here, since weakly_canonical does not need the whole path to exist.
  fs::path full = fs::weakly_canonical(named.is_absolute() ? named : base / named, ec);
  if (ec || !inside(full, base)) {
    error = "file address outside the content directory: " + std::string(url.substr(0, 200));
    return {};
  }
  return full;
}

}  // namespace mh
