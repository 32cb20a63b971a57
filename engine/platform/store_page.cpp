/*
 * Checks the store identifier and page address before keeping them; a refused value leaves the old
 * one in place.
 */
#include "engine/platform/store_page.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/link_handler.h"

namespace mh {

bool StorePage::setId(std::string id) {
  bool ok = !id.empty();
  for (unsigned char c : id) ok = ok && (std::isalnum(c) || c == '.' || c == '_' || c == '-');
  if (!ok) {
    Log::line("Store identifier refused: \"" + id + "\"");
    return false;
  }
  id_ = std::move(id);
  return true;
}

bool StorePage::setPageAddress(std::string address) {
  const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  if (!web || !linkRefusal(address).empty()) {
    Log::line("Store page address refused: \"" + address + "\"");
    return false;
  }
  pageAddress_ = std::move(address);
  return true;
}

}  // namespace mh
