#pragma once
// One request carried out to the end on the calling thread (the client's workers call it). http
// and https go through libcurl with TLS verification on; file addresses are read from under
// `contentRoot` only. `cancel` turning true ends a transfer early with an error.
#include <atomic>
#include <filesystem>

#include "engine/net/http_request.h"

namespace mh {

HttpResult fetch(const HttpRequest& request, const std::filesystem::path& contentRoot, const std::atomic<bool>& cancel);

}  // namespace mh
