#pragma once
// File names that scene files and scene names carry are relative to the content directory and may
// not leave it: no absolute paths, no "..".
#include <filesystem>
#include <string>
#include <string_view>

namespace mh {

// Empty when `relative` stays inside the content directory, else why not.
std::string checkContentPath(std::string_view relative);

// contentDir / relative, or an empty path with `error` set.
std::filesystem::path contentFile(const std::filesystem::path& contentDir, std::string_view relative,
                                  std::string& error);

}  // namespace mh
