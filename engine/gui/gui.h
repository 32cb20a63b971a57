#pragma once
// The immediate-mode GUI. Each frame the world runs a GUI pass: guiBegin clears the draw list,
// components' onGui calls label() and texture() in pixel rectangles (origin top left, y down), and
// after guiEnd the list holds exactly what this frame asked for, in call order, for the renderer to
// draw and for tests to read. Nothing is kept between frames.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/core/world_system.h"
#include "engine/gui/gui_style.h"

namespace mh {

// A rectangle in GUI pixels: left, top, width, height. A negative or zero size draws nothing but is
// recorded as asked (a bar at negative health is simply absent).
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const GuiRect&) const = default;
};

// Where an item goes among the other pictures: most GUI is drawn over the retained UI (canvases);
// what belongs to the view itself (falling snow) is drawn under it, just over the 3D scene.
enum class GuiLayer { OverUi, UnderUi };

struct GuiDrawItem {
  enum class Kind { Label, Texture };
  Kind kind = Kind::Label;
  GuiLayer layer = GuiLayer::OverUi;
  GuiRect rect;
  std::string text;    // labels
  GuiStyle style;      // labels
  TextureRef texture;  // textures, stretched to fill the rectangle
};

class Gui : public WorldSystem {
 public:
  explicit Gui(World&) {}

  // ---- Screen ----
  // A window reports 0 x 0 while minimised; such sizes are refused (false) and the last one kept.
  bool setScreenSize(int width, int height);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  // ---- Drawing (only inside the GUI pass) ----
  void label(GuiRect rect, std::string text, const GuiStyle& style);
  void texture(GuiRect rect, const TextureRef& texture, GuiLayer layer = GuiLayer::OverUi);
  bool inPass() const { return inPass_; }

  // What the pass drew; complete after guiEnd, cleared at the next guiBegin.
  const std::vector<GuiDrawItem>& drawList() const { return items_; }

  // ---- World to screen ----
  // The camera sets how world points land on the screen: pixels with the origin at the bottom left
  // and z the depth along the view (positive in front of the camera).
  using Projection = std::function<Vec3(Vec3 world)>;
  void setProjection(Projection projection) { projection_ = std::move(projection); }
  bool hasProjection() const { return bool(projection_); }
  // Where `world` appears (bottom-left origin, z depth; z <= 0 is behind the camera), or nothing
  // while no camera has set a projection.
  std::optional<Vec3> worldToScreen(Vec3 world) const;

  void guiBegin(World&) override;
  void guiEnd(World&) override;

 private:
  void requirePass(const char* call) const;

  int width_ = 1280;
  int height_ = 720;
  bool inPass_ = false;
  std::vector<GuiDrawItem> items_;
  Projection projection_;
};

}  // namespace mh
