#pragma once
// Decoding downloaded pictures (PNG, JPEG). The header's size is checked before a single pixel is
// decoded, so a small file claiming to be 30000 x 30000 costs nothing; anything that does not
// decode is an error with the decoder's reason, never a crash. `checkPicture` does every check
// but the decoding itself, for pictures kept encoded until they are first shown.
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_request.h"

namespace mh {

std::optional<PictureSize> checkPicture(std::string_view bytes, int maxSide, std::string& error);
std::optional<Picture> decodePicture(std::string_view bytes, int maxSide, std::string& error);

}  // namespace mh
