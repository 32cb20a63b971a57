#pragma once
// One HTTP GET as the game asks for it, and what came back. The limits are the client's defence
// against a hostile or broken server: a body over `maxBytes`, a connection that takes longer than
// `connectTimeout` or a transfer longer than `totalTimeout` ends in an error, and redirects are
// followed only to http and https addresses, at most `maxRedirects` times.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mh {

// A decoded picture: RGBA, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

struct HttpRequest {
  // A checked picture is a picture with every check done but the decoding: its bytes stay in the
  // result's body, for decoding (decodePicture) when it is first shown.
  enum class Kind { Text, Picture, CheckedPicture };

  static constexpr size_t kTextLimit = size_t(1) << 20;     // 1 MiB: a list of games
  static constexpr size_t kPictureLimit = size_t(4) << 20;  // 4 MiB: one picture
  static constexpr int kPictureSideLimit = 4096;            // pixels, either side

  std::string url;
  Kind kind = Kind::Text;
  size_t maxBytes = kTextLimit;
  int maxPictureSide = kPictureSideLimit;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{15000};
  int maxRedirects = 5;

  static HttpRequest text(std::string url) { return HttpRequest{std::move(url)}; }
  static HttpRequest picture(std::string url) {
    HttpRequest r{std::move(url), Kind::Picture};
    r.maxBytes = kPictureLimit;
    return r;
  }
  static HttpRequest checkedPicture(std::string url) {
    HttpRequest r = picture(std::move(url));
    r.kind = Kind::CheckedPicture;
    return r;
  }
};

struct HttpResult {
  bool ok = false;   // the body (and for pictures the decoded picture) is here
  long status = 0;   // the HTTP status, 0 when none came (or for a file address)
  std::string body;  // the text or a checked picture's bytes (empty for a decoded picture)
  std::optional<Picture> picture;
  std::optional<PictureSize> pictureSize;  // for both kinds of picture
  std::string error;                       // why it failed, one line, for the log
};

}  // namespace mh
