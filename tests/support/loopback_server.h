#pragma once
// A web server on 127.0.0.1 that a test starts for itself, with the faults the HTTP client must
// survive. Routes:
//   /text?body=...        200 with that body        /status/N        status N with a short body
//   /hang                 answers after 3 s          /drip            one byte every 100 ms, for 5 s
//   /big                  a 10 MB body              /loop            redirects to itself
//   /tofile               redirects to file:///etc/passwd
//   /hop/N                N redirects, then 200 "arrived"
//   /file/NAME            a body set with serve()
// reset() gives a second port whose connections are reset as soon as they are accepted.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace mh::test {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:PORT" + path.
  std::string url(const std::string& path) const;
  // An address on a port that resets every connection.
  std::string resetUrl() const;
  // Serves `body` under /file/NAME with the given content type.
  void serve(const std::string& name, std::string body, std::string type = "application/octet-stream");
  // Requests the server has seen for a path (any query).
  int hits(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  int resetSocket_ = -1;
  int resetPort_ = 0;
  std::thread resetThread_;
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<std::string, std::string>> files_;
  std::map<std::string, int> hits_;
};

// A PNG of the given size filled with one colour, and a PNG header claiming any size.
std::string makePng(int width, int height, unsigned rgba = 0xff3366ffu);
std::string pngHeaderClaiming(int width, int height);

}  // namespace mh::test
