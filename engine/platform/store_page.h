#pragma once
// The game's identifier in the app store and the address of its store page, built from it. Both
// are settings: the built-in values are only defaults.
#include <string>

namespace mh {

class StorePage {
 public:
  static constexpr const char* kDefaultId = "com.maneholt.game";
  static constexpr const char* kDefaultPageAddress = "https://play.google.com/store/apps/details?id=";

  const std::string& id() const { return id_; }
  // Identifiers are letters, digits, ".", "_" and "-" (so one cannot change what the address
  // means); anything else is refused with a log line and the old identifier stays.
  bool setId(std::string id);
  // The address the identifier is appended to; must be an http or https address.
  bool setPageAddress(std::string address);
  std::string url() const { return pageAddress_ + id_; }

 private:
  std::string id_ = kDefaultId;
  std::string pageAddress_ = kDefaultPageAddress;
};

}  // namespace mh
