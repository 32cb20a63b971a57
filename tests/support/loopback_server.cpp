/*
 * Runs two listeners on the loopback address, each on its own thread: an HTTP server with scripted
 * routes, and a raw socket that resets its connections. The constructor registers the routes
 * before it starts listening and returns once the HTTP server is running, so a test can use the
 * URLs at once. Bodies and hit counts are shared between the test's thread and the server's, with
 * one mutex guarding both maps. The PNG helpers at the end make image bodies in memory.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace mh::test {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
  auto& s = *server_;
  // The logger sees requests for all routes, which keeps the counting out of the handlers.
  // `req.path` has no query string, so /text?body=a and /text?body=b both count for /text.
  s.set_logger([this](const httplib::Request& req, const httplib::Response&) {
    std::lock_guard lock(mutex_);
    ++hits_[req.path];
  });
  s.Get("/text", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_param_value("body"), "text/plain");
  });
  s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.status = std::stoi(req.matches[1]);
    res.set_content("status page", "text/plain");
  });
  s.Get("/hang", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    res.set_content("late", "text/plain");
  });
  // `offset` is the number of body bytes written so far. One byte goes out per call after a 100 ms
  // wait, so the body ends at offset 50, about 5 s later. No single wait is long, which separates
  // a limit on the whole transfer from a limit on silence.
  s.Get("/drip", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 50) {
        sink.done();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return sink.write("x", 1);
    });
  });
  s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    // Not a text type, so the server sends it as it is instead of spending seconds compressing it.
    res.set_content(std::string(10u << 20, 'a'), "application/octet-stream");
  });
  s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  s.Get("/tofile", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
  // /hop/2 leads to /hop/1 and then /hop/0, which answers: two redirects for N = 2.
  s.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    const int left = std::stoi(req.matches[1]);
    if (left == 0)
      res.set_content("arrived", "text/plain");
    else
      res.set_redirect("/hop/" + std::to_string(left - 1));
  });
  // The handler runs on a server thread while the test may be calling serve(), hence the lock. A
  // name that was never served gets a 404.
  s.Get(R"(/file/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(req.matches[1]);
    if (it == files_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second.first, it->second.second.c_str());
  });
  // Binding comes before the thread starts, so the port is known here and a failure is thrown in
  // the test's own thread.
  port_ = s.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  // The resetting port: accept, then close with linger 0, which sends a reset.
  resetSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets the system choose a free one; getsockname() then reads back
  // which it was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (::bind(resetSocket_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(resetSocket_, 8) != 0 ||
      ::getsockname(resetSocket_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("cannot open the resetting port");
  resetPort_ = ntohs(addr.sin_port);
  // The thread gets its own copy of the descriptor and runs until accept() fails, which is how the
  // destructor ends it.
  resetThread_ = std::thread([fd = resetSocket_] {
    for (;;) {
      const int c = ::accept(fd, nullptr, nullptr);
      if (c < 0) return;
      // Waits for the client's first bytes or its close, so the reset arrives when a request is
      // already under way.
      char buf[256];
      (void)::recv(c, buf, sizeof buf, 0);
      linger l{1, 0};
      ::setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
      ::close(c);
    }
  });
}

// Each listener is stopped before its thread is joined, as a join would otherwise wait forever.
// The shutdown is what wakes the blocked accept().
LoopbackServer::~LoopbackServer() {
  server_->stop();
  thread_.join();
  ::shutdown(resetSocket_, SHUT_RDWR);
  ::close(resetSocket_);
  resetThread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::resetUrl() const { return "http://127.0.0.1:" + std::to_string(resetPort_) + "/list"; }

// Serving a name again replaces its body and type for later requests.
void LoopbackServer::serve(const std::string& name, std::string body, std::string type) {
  std::lock_guard lock(mutex_);
  files_[name] = {std::move(body), std::move(type)};
}

// Uses find() so that asking about an unseen path gives 0 without adding an entry.
int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

// The colour is read from the top byte down as red, green, blue, alpha: 0xff3366ff gives 255, 51,
// 102, 255.
std::string makePng(int width, int height, unsigned rgba) {
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = (rgba >> 24) & 255, pixels[i + 1] = (rgba >> 16) & 255;
    pixels[i + 2] = (rgba >> 8) & 255, pixels[i + 3] = rgba & 255;
  }
  std::string out;
  // The writer hands over encoded bytes through the callback, which appends them to `out`. The
  // last argument is the length of a row in bytes.
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
      &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

std::string pngHeaderClaiming(int width, int height) {
  std::string png = makePng(1, 1);
  // The IHDR chunk's width and height sit right after the signature and the chunk's length and type.
  for (int i = 0; i < 4; ++i) {
    // Both numbers are big-endian, so a width of 300 is written as 0, 0, 1, 44. The pixel data
    // stays that of a single pixel, so a huge claimed size costs no memory here.
    png[16 + i] = char((unsigned(width) >> (24 - 8 * i)) & 255);
    png[20 + i] = char((unsigned(height) >> (24 - 8 * i)) & 255);
  }
  return png;
}

}  // namespace mh::test
