#pragma once
// MainMenu: the controller of the "MainMenu" scene. Switches the menu's panels, starts play (the
// shop comes first), turns a star rating into a store rating or a feedback mail, opens the maker's
// games page and quits. Field and operation names are bound by scene files: keep their spelling.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"

namespace mh::game {

class MainMenu : public Component {
 public:
  static inline Handle<MainMenu> ins;
  static constexpr int kMailThreshold = 3;  // a rating below this many (0-based index) goes to mail

  std::string RateLink;
  std::string MoreGamesLink;
  std::string email;
  int StarsGiven = 0;
  std::vector<Handle<Image>> StarsArray;
  Handle<SceneObject> canvasRate;
  Handle<SceneObject> RateButton;
  Handle<SceneObject> MainPanel;
  Handle<SceneObject> DailyLoginPanel;
  Handle<SceneObject> PlayerInfoPanel;

  void PlayButton();
  void GiftWindow(bool yes);
  void InfoPanelButton(bool yes);
  void RateWindow();
  void ClosePanel(Handle<SceneObject> panel);
  void GetStar(int bb);
  void RateNow();
  void SendEmail();
  static std::string MyEscapeURL(const std::string& url);
  void MoreGames();
  void ExitGame();

  void onCreated() override;
  void onFirstFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("RateLink", &MainMenu::RateLink).field("MoreGamesLink", &MainMenu::MoreGamesLink);
    d.field("email", &MainMenu::email).field("StarsGiven", &MainMenu::StarsGiven);
    d.field("StarsArray", &MainMenu::StarsArray).field("canvasRate", &MainMenu::canvasRate);
    d.field("RateButton", &MainMenu::RateButton).field("MainPanel", &MainMenu::MainPanel);
    d.field("DailyLoginPanel", &MainMenu::DailyLoginPanel).field("PlayerInfoPanel", &MainMenu::PlayerInfoPanel);
    d.op("PlayButton", &MainMenu::PlayButton).op("GiftWindow", &MainMenu::GiftWindow);
    d.op("InfoPanelButton", &MainMenu::InfoPanelButton).op("RateWindow", &MainMenu::RateWindow);
    d.op("ClosePanel", &MainMenu::ClosePanel).op("GetStar", &MainMenu::GetStar);
    d.op("RateNow", &MainMenu::RateNow).op("SendEmail", &MainMenu::SendEmail);
    d.op("MoreGames", &MainMenu::MoreGames).op("ExitGame", &MainMenu::ExitGame);
  }

 private:
  void openLink(const std::string& url);
};

}  // namespace mh::game
