/*
 * Checks which links a handler accepts and how the desktop handler starts an external program for
 * them. RecordingLinkHandler keeps accepted links in a list, which lets the filter be tested
 * without opening anything. The desktop tests use a small shell script as the opener and read back
 * the file it writes, after waiting for the started process to end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

TEST(LinkHandler, RefusesEverythingButWebAndMailLinks) {
  const char* refused[] = {
      "javascript:alert(1)",
      "JavaScript:alert(document.cookie)",
      "file:///etc/passwd",
      "data:text/html,<script>alert(1)</script>",
      "ftp://example.com/x",
      "intent://scan/#Intent;end",
      "",
      " https://example.com",     // no scheme at the start
      "-https://example.com",     // would read as an option
      "https://example.com/\nx",  // control characters
      "mailto:?body=.\r\n",
      "https://example.com/\x7f",
      "http://",  // no host
      "https:///etc/passwd",
      "https:example.com",
  };
  RecordingLinkHandler links;
  LogCapture log;
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(links.open(url));
  }
  EXPECT_TRUE(links.opened().empty());
  // One log entry for each refused link, so a refusal is never silent.
  EXPECT_EQ(log.count("Link refused"), int(std::size(refused)));
  EXPECT_TRUE(log.contains("Link refused, links of the scheme \"javascript\" are not opened: javascript:alert(1)"));
  EXPECT_TRUE(log.contains("https://example.com/\\x0ax"));  // logged, but not as a raw line break
}

TEST(LinkHandler, PassesWebAndMailLinksThroughUnchanged) {
  const std::vector<std::string> accepted = {
      "https://example.com/apps/details?id=com.maneholt.game&hl=en",
      "http://example.com",
      "HTTPS://Example.com/Page",
      "mailto:?subject=Maneholt%20Review&body=.%0D%0A",
      "mailto:player@example.com",
  };
  RecordingLinkHandler links;
  for (auto& url : accepted) EXPECT_TRUE(links.open(url)) << url;
  EXPECT_EQ(links.opened(), accepted);
}

TEST(LinkHandler, HeadlessWorldsRecordLinksInsteadOfOpeningThem) {
  World world;
  Platform& platform = world.system<Platform>();
  EXPECT_TRUE(platform.openLink("https://example.com"));
  auto* recorder = dynamic_cast<RecordingLinkHandler*>(&platform.links());
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->opened(), std::vector<std::string>{"https://example.com"});
}

// A stand-in opener that writes how many arguments it got and the first one, byte for byte.
class FakeOpener {
 public:
  FakeOpener() {
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before it is made executable and run.
    std::ofstream(script()) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << (dir / "args").string() << "'\n";
    chmod(script().c_str(), 0755);
  }
  std::string script() const { return (dir / "opener").string(); }
  // The script creates this file when it runs, so its absence means the opener was not started.
  bool ran() const { return std::filesystem::exists(dir / "args"); }
  std::string args() const {
    std::ifstream in(dir / "args");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Declared last but usable in the constructor body, which runs after the members are
  // initialised.
  TempDir dir;
};

TEST(DesktopLinkHandler, StartsTheOpenerWithTheLinkAsOneArgumentAndNoShell) {
  FakeOpener opener;
  const std::string marker = (opener.dir / "pwned").string();
  // Packed with shell syntax: if a shell read this link, the semicolon, $(...) or backticks would
  // create the marker file.
  const std::string url =
      "https://example.com/?q=a b;touch " + marker + "&x=$(touch " + marker + ")`touch " + marker + "`'\"|>";
  EXPECT_EQ(DesktopLinkHandler::commandLine("xdg-open", url), (std::vector<std::string>{"xdg-open", url}));

  DesktopLinkHandler links(opener.script());
  ASSERT_TRUE(links.open(url));
  // The opener is a separate process; without this wait its output might not be written yet.
  links.waitForOpeners();
  EXPECT_EQ(opener.args(), "1\n" + url);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(DesktopLinkHandler, RefusedLinksNeverReachTheOpenerAndAMissingOpenerIsReported) {
  FakeOpener opener;
  DesktopLinkHandler links(opener.script());
  EXPECT_FALSE(links.open("file:///etc/passwd"));
  // Waits here as well, so that an opener started by mistake would have had time to leave its
  // file.
  links.waitForOpeners();
  EXPECT_FALSE(opener.ran());

  LogCapture log;
  DesktopLinkHandler missing((opener.dir / "no-such-opener").string());
  EXPECT_FALSE(missing.open("https://example.com"));
  EXPECT_TRUE(log.contains("Link not opened, cannot start"));
}

}  // namespace
}  // namespace mh::test
