/*
 * Checks the immediate-mode GUI: components draw from onGui while the world steps, and Gui records
 * the calls as a list that is read after the step. Panel is the drawing component used by most of
 * the tests, with its bar driven by health and its label by the screen size. Drawing outside a
 * step, refused screen sizes, projection to the screen and setting a style through reflection are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"

namespace mh::test {
namespace {

// A status panel in miniature: a frame texture, a bar whose width follows health, and a label.
class Panel : public Component {
 public:
  GuiStyle style;
  TextureRef frame{"frame"};
  int health = 50;
  void onGui() override {
    Gui& gui = world().system<Gui>();
    gui.texture({20, 20, 310, 115}, frame);
    // The width is not limited here: health 50 gives 1.6 * 50 = 80, and a negative health gives a
    // negative width.
    gui.texture({152, 48, 1.6f * health, 19}, TextureRef{"hp"});
    // The halving is done in integers and converted to float afterwards, so the label sits on
    // whole pixels even when the width is odd.
    gui.label({float(gui.screenWidth() / 2 - 50), float(gui.screenHeight() - 65), 100, 50}, "[E] Check", style);
  }
  template <class D>
  static void describe(D& d) {
    // Style alone is described, so it is the one member that can be set by field name; frame and
    // health are plain C++ state.
    d.field("style", &Panel::style);
  }
};

TEST(Gui, PassRecordsLabelsAndTexturesInCallOrder) {
  World world;
  Gui& gui = world.system<Gui>();
  // The odd width is chosen to show the truncation: 360 - 50 = 310 for the label's x, and 480 - 65
  // = 415 for its y.
  gui.setScreenSize(721, 480);
  Panel& panel = world.create("panel").add<Panel>();
  panel.style = GuiStyle{FontRef{"DejaVuSans"}, 18, Color{1, 0, 0, 1}, GuiAlignment::Centre, true};

  world.step(1.0f / 60);

  const auto& items = gui.drawList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, GuiDrawItem::Kind::Texture);
  EXPECT_EQ(items[0].rect, (GuiRect{20, 20, 310, 115}));
  EXPECT_EQ(items[0].texture.name, "frame");
  EXPECT_EQ(items[1].rect, (GuiRect{152, 48, 80, 19}));
  EXPECT_EQ(items[1].texture.name, "hp");
  EXPECT_EQ(items[2].kind, GuiDrawItem::Kind::Label);
  EXPECT_EQ(items[2].rect, (GuiRect{310, 415, 100, 50}));  // 721 / 2 truncates to 360
  EXPECT_EQ(items[2].text, "[E] Check");
  EXPECT_EQ(items[2].style, panel.style);
  // The pass must be closed again once the step returns, or later draw calls from elsewhere would
  // be accepted.
  EXPECT_FALSE(gui.inPass());
}

TEST(Gui, ListHoldsOnlyTheLatestFrame) {
  World world;
  Gui& gui = world.system<Gui>();
  Panel& panel = world.create("panel").add<Panel>();
  world.step(1.0f / 60);
  world.step(1.0f / 60);
  EXPECT_EQ(gui.drawList().size(), 3u);  // not 6

  panel.health = -10;  // a bar below zero is recorded as asked, not clamped
  world.step(1.0f / 60);
  // 1.6 * -10 = -16.
  EXPECT_FLOAT_EQ(gui.drawList()[1].rect.width, -16);

  // A disabled component gets no onGui call, and the list is emptied even though nothing new is
  // drawn.
  panel.setEnabled(false);
  world.step(1.0f / 60);
  EXPECT_TRUE(gui.drawList().empty());
}

TEST(Gui, DrawingOutsideThePassIsAnError) {
  World world;
  Gui& gui = world.system<Gui>();
  EXPECT_THROW(gui.label({0, 0, 10, 10}, "x", GuiStyle{}), std::logic_error);
  EXPECT_THROW(gui.texture({0, 0, 10, 10}, TextureRef{"t"}), std::logic_error);
}

TEST(Gui, ScreenSizeRefusesEmptyWindows) {
  World world;
  Gui& gui = world.system<Gui>();
  EXPECT_TRUE(gui.setScreenSize(1280, 720));
  EXPECT_FALSE(gui.setScreenSize(0, 0));  // minimised
  // A refused size leaves the last good one in place, so layout code never divides up a zero-sized
  // screen.
  EXPECT_EQ(gui.screenWidth(), 1280);
  EXPECT_EQ(gui.screenHeight(), 720);
}

TEST(Gui, WorldToScreenGoesThroughTheCameraProjection) {
  World world;
  Gui& gui = world.system<Gui>();
  EXPECT_FALSE(gui.worldToScreen({1, 2, 3}).has_value());  // no camera yet

  // A camera at the origin looking down +Z, 100 pixels per unit of x/z, centred on the screen.
  gui.setProjection([](Vec3 p) { return Vec3{360 + 100 * p.x / p.z, 240 + 100 * p.y / p.z, p.z}; });
  // x is 360 + 100 * 1 / 2 = 410, and z is the depth 2, passed through from the projection.
  auto front = gui.worldToScreen({1, 0, 2});
  ASSERT_TRUE(front.has_value());
  EXPECT_FLOAT_EQ(front->x, 410);
  EXPECT_GT(front->z, 0);
  // A point behind the camera still yields a value. Callers must look at the sign of z, since an
  // empty result means that no projection is set.
  EXPECT_LT(gui.worldToScreen({0, 0, -2})->z, 0);  // behind the camera
}

TEST(Gui, StyleIsAConfigurableRecord) {
  TypeRegistry::global().add<Panel>("GuiTestPanel");
  World world;
  Panel& panel = world.create("panel").add<Panel>();
  // Enums travel as int32_t in a record, so the alignment is cast here and compared as an enum
  // after setField.
  Value::Record style{{"font", Value("DejaVuSans-Bold")},
                      {"fontSize", Value(int32_t(24))},
                      {"textColor", Value(Color{0, 1, 0, 1})},
                      {"alignment", Value(int32_t(GuiAlignment::BottomRight))}};
  std::string error;
  ASSERT_TRUE(setField(panel, "style", Value(style), &error)) << error;
  EXPECT_EQ(panel.style.font.name, "DejaVuSans-Bold");
  EXPECT_EQ(panel.style.fontSize, 24);
  EXPECT_EQ(panel.style.textColor, (Color{0, 1, 0, 1}));
  EXPECT_EQ(panel.style.alignment, GuiAlignment::BottomRight);

  // The field is called fontSize. An unknown name must fail and be named in the error, so that a
  // misspelt setting is noticed.
  Value::Record bad{{"size", Value(int32_t(3))}};
  EXPECT_FALSE(setField(panel, "style", Value(bad), &error));
  EXPECT_NE(error.find("size"), std::string::npos);
}

}  // namespace
}  // namespace mh::test
