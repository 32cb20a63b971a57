/*
 * Checks relative file names by their text alone, without looking at the disk, and joins the
 * accepted ones to the content directory.
 */
#include "engine/scenefile/content_path.h"

namespace mh {
namespace {

std::string quoted(std::string_view s) {
  std::string q(1, '"');
  q.append(s).push_back('"');
  return q;
}

}  // namespace

std::string checkContentPath(std::string_view relative) {
  if (relative.empty()) return "the file name is empty";
  if (relative.find('\0') != std::string_view::npos) return "the file name holds a NUL character";
  const std::filesystem::path p{std::string(relative)};
  // The root tests follow the platform's path rules, so a leading backslash is tested separately
  // to refuse it everywhere.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory() || relative.front() == '\\')
    return quoted(relative) + " is an absolute path; name files relative to the content directory";
  // Compares whole parts: "a/../b" is refused even though it would end up inside, while "a..b"
  // passes.
  for (const auto& part : p)
    if (part == "..") return quoted(relative) + " leaves the content directory";
  return {};
}

std::filesystem::path contentFile(const std::filesystem::path& contentDir, std::string_view relative,
                                  std::string& error) {
  error = checkContentPath(relative);
  if (!error.empty()) return {};
  if (contentDir.empty()) {
    error = "no content directory is set, so " + quoted(relative) + " cannot be read";
    return {};
  }
  return contentDir / std::string(relative);
}

}  // namespace mh
