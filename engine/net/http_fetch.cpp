/*
 * Carries one request to its end, choosing the file or the web path by the address's prefix. Web
 * bodies arrive through libcurl callbacks that share one Transfer, while files are read whole. A
 * picture request then passes a second stage, which can still turn a successful fetch into a
 * failure.
 */
#include "engine/net/http_fetch.h"

#include <cctype>
#include <fstream>

#include "engine/net/curl_library.h"
#include "engine/net/file_address.h"
#include "engine/net/picture.h"

namespace mh {
namespace {

// Fits an address into one log line: at most 200 bytes, with control characters shown as '?', so a
// line break in it cannot split the entry.
std::string clipped(std::string_view url) {
  std::string out;
  for (unsigned char c : url.substr(0, 200)) out += (c < 0x20 || c == 0x7f) ? '?' : char(c);
  return out;
}

bool isWebAddress(std::string_view url) {
  std::string head;
  for (char c : url.substr(0, 8)) head += char(std::tolower(static_cast<unsigned char>(c)));
  return head.starts_with("http://") || head.starts_with("https://");
}

// What the two callbacks share with fetchWeb. It lives on fetchWeb's stack for the whole transfer,
// and `cancel` must be set because onProgress reads it unchecked.
struct Transfer {
  std::string body;
  size_t limit = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Tested before appending, so the body never outgrows the limit: with a limit of 10 and 8 bytes
  // held, a chunk of 3 is dropped whole. The flag keeps the reason, which curl itself would report
  // only as a write error.
  if (t.body.size() + n > t.limit) {
    t.tooLarge = true;
    return 0;  // anything but n aborts the transfer
  }
  t.body.append(data, n);
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Non-zero makes curl stop with CURLE_ABORTED_BY_CALLBACK, which fetchWeb reports as cancelled.
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

std::string tooLargeText(size_t limit) { return "response larger than " + std::to_string(limit) + " bytes"; }

HttpResult fetchWeb(const HttpRequest& request, const std::atomic<bool>& cancel) {
  HttpResult result;
  const CurlLibrary* lib = curlLibrary(result.error);
  if (!lib) return result;
  CURL* curl = lib->easy_init();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  Transfer t{{}, request.maxBytes, false, &cancel};
  char errorText[CURL_ERROR_SIZE] = {0};
  lib->easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // easy_setopt takes variadic arguments, so numbers must be passed as exactly the type curl
  // reads, hence the casts.
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, long(request.maxRedirects));
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeout.count()));
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.totalTimeout.count()));
  // Stops early when the server announces too large a size; onBody catches bodies that come
  // without one or grow when decoded.
  lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
  lib->easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // the size cap counts decoded bytes
  lib->easy_setopt(curl, CURLOPT_USERAGENT, "Maneholt");
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // Progress calls are off by default, and without them `cancel` would go unread during the
  // transfer.
  lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode code = lib->easy_perform(curl);
  // Must come before the cleanup, which frees the handle the status is read from.
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  lib->easy_cleanup(curl);

  // Size comes first, since an abort by onBody would otherwise fall through to curl's general
  // write error.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = tooLargeText(request.maxBytes);
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.error = "request cancelled";
  } else if (code != CURLE_OK) {
    result.error = errorText[0] ? std::string(errorText) : std::string(lib->easy_strerror(code));
  } else if (result.status >= 400) {
    result.error = "HTTP " + std::to_string(result.status) + " from " + clipped(request.url);
  } else {
    result.ok = true;
    result.body = std::move(t.body);
  }
  return result;
}

HttpResult fetchFile(const HttpRequest& request, const std::filesystem::path& root) {
  HttpResult result;
  const std::filesystem::path path = resolveFileAddress(request.url, root, result.error);
  if (path.empty()) return result;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    result.error = "no such file: " + clipped(request.url);
    return result;
  }
  // Checked before the buffer is allocated; a file of exactly maxBytes still passes.
  if (size > request.maxBytes) {
    result.error = tooLargeText(request.maxBytes);
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  result.body.resize(size);
  // Fails if the file has become shorter since its size was taken, and the partial body is then
  // dropped.
  if (!in.read(result.body.data(), std::streamsize(size))) {
    result.body.clear();
    result.error = "cannot read " + clipped(request.url);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace

// `cancel` reaches web transfers only; a file read runs to its end.
HttpResult fetch(const HttpRequest& request, const std::filesystem::path& contentRoot,
                 const std::atomic<bool>& cancel) {
  HttpResult result;
  if (isFileAddress(request.url)) {
    result = fetchFile(request, contentRoot);
  } else if (isWebAddress(request.url)) {
    result = fetchWeb(request, cancel);
  } else {
    result.error = "not an http, https or file address: " + clipped(request.url);
  }
  if (result.ok && request.kind == HttpRequest::Kind::Picture) {
    result.picture = decodePicture(result.body, request.maxPictureSide, result.error);
    result.ok = result.picture.has_value();
    if (result.ok) result.pictureSize = PictureSize{result.picture->width, result.picture->height};
    // The encoded bytes go whether decoding worked or not, as the pixels replace them.
    result.body.clear();
  } else if (result.ok && request.kind == HttpRequest::Kind::CheckedPicture) {
    result.pictureSize = checkPicture(result.body, request.maxPictureSide, result.error);
    result.ok = result.pictureSize.has_value();
    if (!result.ok) result.body.clear();
  }
  return result;
}

}  // namespace mh
