#include "game/frontend/main_menu.h"

#include "engine/core/world.h"
#include "engine/platform/form_encode.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"

namespace mh::game {

namespace {
void show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.get()) o->setActive(shown);
}
}  // namespace

void MainMenu::onCreated() {
  if (!ins) ins = this;
}

void MainMenu::onFirstFrame() { show(MainPanel, true); }

void MainMenu::PlayButton() { world().loadScene("InAppScene"); }

void MainMenu::GiftWindow(bool yes) { show(DailyLoginPanel, yes); }

void MainMenu::InfoPanelButton(bool yes) { show(PlayerInfoPanel, yes); }

void MainMenu::RateWindow() { show(canvasRate, true); }

void MainMenu::ClosePanel(Handle<SceneObject> panel) { show(panel, false); }

void MainMenu::GetStar(int bb) {
  StarsGiven = bb;
  for (size_t i = 0; i < StarsArray.size(); ++i)
    if (Image* star = StarsArray[i].get()) star->fill = int(i) <= bb ? 1.0f : 0.0f;
  show(RateButton, true);
}

void MainMenu::RateNow() {
  if (StarsGiven < kMailThreshold)
    SendEmail();
  else
    openLink(RateLink);
  show(canvasRate, false);
}

void MainMenu::SendEmail() {
  email = "";
  const std::string subject = MyEscapeURL("Maneholt Review");
  const std::string body = MyEscapeURL(".\r\n");
  openLink("mailto:" + email + "?subject=" + subject + "&body=" + body);
}

std::string MainMenu::MyEscapeURL(const std::string& url) {
  std::string encoded = formEncode(url);
  std::string out;
  out.reserve(encoded.size());
  for (char c : encoded) {
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

void MainMenu::MoreGames() { openLink(MoreGamesLink); }

void MainMenu::ExitGame() {
  // Written out before the frame loop ends, so nothing of this run waits on the store's closing.
  world().system<Prefs>().save();
  world().system<Platform>().requestQuit();
}

// The link handler refuses what it must not open (and logs why); a link the device cannot open is
// ignored here, as the menu has nothing better to do with it.
void MainMenu::openLink(const std::string& url) { world().system<Platform>().openLink(url); }

}  // namespace mh::game
