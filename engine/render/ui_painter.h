#pragma once
// Draws the retained UI's draw list and the immediate-mode GUI's draw list over the 3D picture,
// through Dear ImGui's draw lists: plain and textured rectangles (filled horizontally, vertically
// or radially), text with alignment and word wrapping in DejaVu fonts, clipped where the UI says.
// Also hosts ImGui's own windows for the developer overlay. Needs a current GL context.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gui/gui.h"
#include "engine/ui/draw_list.h"

struct ImFont;
struct ImDrawList;

namespace mh {

class GlTextures;
class Textures;

class UiPainter {
 public:
  UiPainter(SDL_Window* window, void* glContext);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // Lets ImGui's windows see the event; true when they want it for themselves.
  bool handleEvent(const SDL_Event& event, bool overlayOpen);

  void beginFrame();
  // The items of one layer: those under canvases drawn before the GUI, or (overGui) after it.
  void drawUi(const std::vector<UiDrawItem>& items, GlTextures& gl, Textures& textures, bool overGui = false);
  // The items of one layer of the GUI pass.
  void drawGui(const std::vector<GuiDrawItem>& items, GlTextures& gl, Textures& textures, GuiLayer layer);
  // Renders everything drawn since beginFrame into the bound frame buffer.
  void endFrame();

  // Alignment as a 3 x 3 index: column = index % 3 (left, centre, right), row = index / 3.
  void drawText(const std::string& text, const std::string& font, float size, Vec2 min, Vec2 max, Color color,
                int alignment, bool wrap);

 private:
  ImFont* fontFor(const std::string& name, float size) const;
  void drawPicture(const UiDrawItem& item, GlTextures& gl, Textures& textures);

  // A face loaded at one pixel size.
  struct SizedFont {
    float size;
    ImFont* font;
  };

  ImDrawList* list_ = nullptr;
  // Each face at a few sizes, smallest first; text is drawn from the smallest one at least as
  // large as asked.
  std::map<std::string, std::vector<SizedFont>> fonts_;
};

}  // namespace mh
