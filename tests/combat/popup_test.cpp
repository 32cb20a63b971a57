/*
 * Checks floating damage numbers by running whole frames and reading back the GUI's draw list, the
 * tracked screen position and whether the object still exists. The fixture sets an 800 by 600
 * screen and a projection that returns world coordinates unchanged, so the expected rectangles
 * follow from plain arithmetic. World y runs up and GUI y runs down, hence the subtractions from
 * 600. The looping tests remove their popup and run one more frame, so that the next pass sees its
 * own drawing alone.
 */
#include <gtest/gtest.h>

#include "tests/combat/combat_fixture.h"

namespace mh::test {
namespace {

using game::DamagePopupC;

class PopupTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    gui.setScreenSize(800, 600);
    // A plain projection: world x, y in pixels from the bottom left, z the depth.
    gui.setProjection([](Vec3 p) { return p; });
  }
  DamagePopupC& popup(Vec3 at, const std::string& text) {
    SceneObject& o = world.create("Popup");
    o.transform().setPosition(at);
    auto& p = o.add<DamagePopupC>();
    p.damage = text;
    p.fontStyle.textColor = kTemplateColour;
    return p;
  }
  Gui& gui = world.system<Gui>();
};

TEST_F(PopupTest, DrawsTheNumberAndTheCriticalMarkerInTheirRectangles) {
  struct Case {
    bool critical;
    const char* image;
    std::vector<GuiDrawItem::Kind> kinds;
    std::vector<GuiRect> rects;
  } cases[] = {
      // At (206, 348) with glide 52 after its first step: x = 200, y = 600 - 348 - 52 = 200.
      {false, "", {GuiDrawItem::Kind::Label}, {{200, 200, 200, 50}}},
      {true, "", {GuiDrawItem::Kind::Label, GuiDrawItem::Kind::Label}, {{200, 170, 200, 50}, {200, 200, 200, 50}}},
      {true,
       "crit",
       {GuiDrawItem::Kind::Texture, GuiDrawItem::Kind::Label},
       {{150, 190, 120, 60}, {200, 200, 200, 50}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.image);
    DamagePopupC& p = popup({206, 348, 10}, "42");
    p.critical = k.critical;
    p.criticalImage = {k.image};
    frames(1);
    const auto& drawn = gui.drawList();
    // Fatal, because the loop below indexes the expected kinds and rectangles by the drawn count.
    ASSERT_EQ(drawn.size(), k.kinds.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].kind, k.kinds[i]);
      EXPECT_EQ(drawn[i].rect, k.rects[i]);
    }
    // The number is drawn last, with or without a marker, so back() finds it in all three cases.
    EXPECT_EQ(drawn.back().text, "42");
    EXPECT_EQ(drawn.back().style.textColor, kTemplateColour);
    if (k.critical && !*k.image) {
      EXPECT_EQ(drawn[0].text, "Critical!!");
    }
    if (*k.image) {
      EXPECT_EQ(drawn[0].texture.name, "crit");
    }
    EXPECT_EQ(p.targetScreenPosition, (Vec3{200, 200, 10}));
    world.remove(p.object());
    frames(1);
  }
}

TEST_F(PopupTest, NothingIsDrawnBehindTheCamera) {
  // Depth 0 counts as behind the camera too.
  for (float depth : {0.0f, -3.0f}) {
    DamagePopupC& p = popup({206, 348, depth}, "42");
    p.critical = true;
    frames(1);
    EXPECT_TRUE(gui.drawList().empty()) << depth;
    EXPECT_EQ(p.targetScreenPosition.z, depth);  // still tracked
    world.remove(p.object());
    frames(1);
  }
}

TEST_F(PopupTest, GlidesUpwardAndGoesAfterItsDuration) {
  DamagePopupC& p = popup({206, 348, 10}, "7");
  // The popup is gone by the end, so the last checks go through a handle and not through p.
  Handle<SceneObject> o(p.object());
  frames(1, 0.01f);
  EXPECT_EQ(p.glide, 52);
  frames(9, 0.01f);  // 0.1 s: three more steps of 0.03 s
  // Each step adds 2: 52 + 3 x 2 = 58.
  EXPECT_EQ(p.glide, 58);
  EXPECT_FLOAT_EQ(gui.drawList().back().rect.y, 600 - 348 - 58);
  frames(38, 0.01f);  // 0.48 s since it started
  EXPECT_TRUE(o);
  // 52 frames in all, or 0.52 s; with the check at 0.48 s this brackets the removal.
  frames(4, 0.01f);
  EXPECT_FALSE(o);
}

}  // namespace
}  // namespace mh::test
