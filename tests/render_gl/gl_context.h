#pragma once
// A hidden window's OpenGL 3.3 context for tests that draw on the GPU. Without a display the test
// binary runs itself again under a virtual X server (xvfb-run), so these tests need no set-up.
#include <string>

namespace mh::test {

class GlContext {
 public:
  static constexpr int kWindowSize = 64;  // the hidden window's width and height
  GlContext();
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  void* window_ = nullptr;
  void* context_ = nullptr;
  std::string error_;
};

}  // namespace mh::test
