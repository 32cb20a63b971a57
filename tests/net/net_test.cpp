/*
 * Runs the network client against a server on this machine: delivery, faults, redirects, pictures,
 * file addresses and shutdown. Transfers happen on worker threads, and a finished result reaches
 * its job and callback only when the world steps a frame. The run() helper therefore keeps
 * stepping frames until the job is done, while the delivery test steps by hand to see the moment
 * of handover.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/world.h"
#include "engine/net/net.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

using namespace std::chrono_literals;

class NetTest : public ::testing::Test {
 protected:
  // Runs the request through the world's frames, as game code would see it.
  HttpResult run(HttpRequest request) {
    auto job = world.system<Net>().get(std::move(request));
    const auto start = std::chrono::steady_clock::now();
    while (!job->done()) {
      if (std::chrono::steady_clock::now() - start > 20s) ADD_FAILURE() << "request never finished";
      // ADD_FAILURE records the failure but does not leave the function, so the loop needs its own
      // way out.
      if (std::chrono::steady_clock::now() - start > 20s) break;
      world.step(1.0f / 60);
      // Timeouts count real time, not the world's 1/60 second steps, so the loop sleeps to let the
      // workers get on instead of spinning.
      std::this_thread::sleep_for(2ms);
    }
    return job->result();
  }
  // Cuts the waits to 500 ms for connecting and 700 ms in all, so requests that would hang end
  // well inside the 3 second bound checked per case. It works on its own copy of the request.
  static HttpRequest quick(HttpRequest r) {
    r.connectTimeout = 500ms;
    r.totalTimeout = 700ms;
    return r;
  }

  // Members are destroyed in reverse order, so the server goes before the world and its Net.
  World world;
  test::LoopbackServer server;
};

TEST_F(NetTest, TextArrivesOnTheMainLoopNotBefore) {
  bool called = false;
  auto job = world.system<Net>().get(HttpRequest::text(server.url("/text?body=hello")),
                                     [&](const HttpResult& r) { called = r.ok; });
  // Waits for the workers without stepping a frame, which is what makes the gap between finishing
  // and delivery visible.
  ASSERT_TRUE(world.system<Net>().waitForWorkers(10s));
  // Finished on the worker, but nothing is handed over until the next frame starts.
  EXPECT_FALSE(job->done());
  EXPECT_FALSE(called);
  world.step(1.0f / 60);
  ASSERT_TRUE(job->done());
  EXPECT_TRUE(called);
  EXPECT_TRUE(job->result().ok);
  EXPECT_EQ(job->result().body, "hello");
  EXPECT_EQ(job->result().status, 200);
}

// Every fault ends in an error with a reason and no body; none hangs the client.
TEST_F(NetTest, FaultsEndInOneErrorEach) {
  // errorHas is a fragment the message must contain. "edirects" leaves out the first letter so
  // that it matches with or without a capital.
  struct Case {
    const char* name;
    std::string url;
    const char* errorHas;
  } cases[] = {
      {"not found", server.url("/status/404"), "HTTP 404"},
      {"server error", server.url("/status/500"), "HTTP 500"},
      {"timeout", server.url("/hang"), "timed out"},
      {"slow drip", server.url("/drip"), "timed out"},
      {"10 MB body", server.url("/big"), "larger than 1048576 bytes"},
      {"redirect loop", server.url("/loop"), "edirects"},
      {"redirect to a file", server.url("/tofile"), ""},
      {"connection reset", server.resetUrl(), ""},
      {"nothing listening", "http://127.0.0.1:1/list", ""},
      {"other scheme", "ftp://127.0.0.1/list", "not an http, https or file address"},
      {"javascript", "javascript:alert(1)", "not an http, https or file address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    const HttpResult r = run(quick(HttpRequest::text(c.url)));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.error.empty());
    EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  }
  EXPECT_EQ(server.hits("/tofile"), 1);  // the redirect itself was asked for, its target never read
}

TEST_F(NetTest, RedirectsAreFollowedUpToFive) {
  // Five hops arrive and six fail, so the two requests pin the limit from both sides.
  EXPECT_EQ(run(HttpRequest::text(server.url("/hop/5"))).body, "arrived");
  const HttpResult six = run(HttpRequest::text(server.url("/hop/6")));
  EXPECT_FALSE(six.ok);
  EXPECT_NE(six.error.find("edirects"), std::string::npos) << six.error;
}

TEST_F(NetTest, PicturesDecodeOffTheMainThreadWithinTheirLimits) {
  server.serve("ok.png", test::makePng(8, 4));
  // The PNG signature is right and only what follows is rubbish, so looking at the first eight
  // bytes is not enough to refuse it.
  server.serve("corrupt.png", "\x89PNG\r\n\x1a\n this is not a picture");
  // At four bytes a pixel, 30000 x 30000 would need 3.6 billion bytes once decoded, though the
  // file itself is only a claim of that size.
  server.serve("huge.png", test::pngHeaderClaiming(30000, 30000));
  // One byte more than 4 MiB.
  server.serve("big.bin", std::string((4u << 20) + 1, 'p'));

  const HttpResult ok = run(HttpRequest::picture(server.url("/file/ok.png")));
  ASSERT_TRUE(ok.ok) << ok.error;
  ASSERT_TRUE(ok.picture);
  EXPECT_EQ(ok.picture->width, 8);
  EXPECT_EQ(ok.picture->height, 4);
  // Four bytes for each of the 8 x 4 pixels, 128 in all, with red first and green second.
  EXPECT_EQ(ok.picture->rgba.size(), 8u * 4 * 4);
  EXPECT_EQ(ok.picture->rgba[0], 0xff);
  EXPECT_EQ(ok.picture->rgba[1], 0x33);

  // A checked picture keeps its bytes and size for decoding later, and is refused for the same faults.
  const HttpResult checked = run(HttpRequest::checkedPicture(server.url("/file/ok.png")));
  ASSERT_TRUE(checked.ok) << checked.error;
  EXPECT_FALSE(checked.picture);
  EXPECT_EQ(checked.body, test::makePng(8, 4));
  ASSERT_TRUE(checked.pictureSize);
  EXPECT_EQ(checked.pictureSize->width, 8);
  EXPECT_EQ(checked.pictureSize->height, 4);

  for (const char* name : {"corrupt.png", "huge.png", "big.bin"}) {
    // Each file is asked for both ways, since decoding and checking have to refuse the same faults
    // and leave nothing behind in the result.
    for (const HttpRequest& request : {HttpRequest::picture(server.url(std::string("/file/") + name)),
                                       HttpRequest::checkedPicture(server.url(std::string("/file/") + name))}) {
      SCOPED_TRACE(request.url + (request.kind == HttpRequest::Kind::Picture ? " decoded" : " checked"));
      const HttpResult bad = run(request);
      EXPECT_FALSE(bad.ok);
      EXPECT_FALSE(bad.picture);
      EXPECT_FALSE(bad.pictureSize);
      EXPECT_TRUE(bad.body.empty());
      EXPECT_FALSE(bad.error.empty());
    }
  }
}

TEST_F(NetTest, FileAddressesReadOnlyUnderTheContentRoot) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "content/ads");
  { std::ofstream(dir / "content/ads/list.json") << R"({"Items":[]})"; }
  { std::ofstream(dir / "secret.txt") << "secret"; }
  // secret.txt exists right beside this root, so a refusal to read it cannot be put down to a
  // missing file.
  world.system<Net>().setContentRoot(dir / "content");

  EXPECT_EQ(run(HttpRequest::text("file:ads/list.json")).body, R"({"Items":[]})");
  // An absolute path is accepted too, as long as it lies under the root.
  EXPECT_EQ(run(HttpRequest::text("file://" + (dir / "content/ads/list.json").string())).body, R"({"Items":[]})");
  for (const std::string& url :
       {std::string("file:../secret.txt"), "file://" + (dir / "secret.txt").string(), std::string("file:///etc/passwd"),
        std::string("file://host/etc/passwd"), std::string("file:ads/missing.json")}) {
    SCOPED_TRACE(url);
    const HttpResult r = run(HttpRequest::text(url));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
  }
}

TEST_F(NetTest, ReachabilityCanBeForced) {
  Net& net = world.system<Net>();
  // Both values are forced in turn, so one of them differs from the machine's real state, whatever
  // that is.
  net.forceReachability(false);
  EXPECT_FALSE(net.reachable());
  net.forceReachability(true);
  EXPECT_TRUE(net.reachable());
}

TEST(NetShutdown, AWorldGoingMidTransferDoesNotWaitForIt) {
  // Declared outside the inner scope so that it outlives the world: the transfer is not cut short
  // by the server closing.
  test::LoopbackServer server;
  const auto start = std::chrono::steady_clock::now();
  {
    World world;
    world.system<Net>().get(HttpRequest::text(server.url("/drip")));
    // Gives a worker time to start the transfer; the world is then destroyed with it under way.
    // The request keeps its default timeouts, not the short ones from quick().
    std::this_thread::sleep_for(150ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

}  // namespace
}  // namespace mh
