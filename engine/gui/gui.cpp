/*
 * Collects GUI draw requests into one list during the pass. guiBegin and guiEnd switch inPass_,
 * which requirePass checks for both draw calls. The screen size and projection outlast the frame,
 * while the list does not.
 */
#include "engine/gui/gui.h"

#include <stdexcept>

namespace mh {

bool Gui::setScreenSize(int width, int height) {
  // Width and height change together or not at all.
  if (width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  return true;
}

void Gui::requirePass(const char* call) const {
  // A draw outside the pass would be wiped by the next guiBegin before anything shows it.
  if (!inPass_) throw std::logic_error(std::string("Gui::") + call + " called outside the GUI pass");
}

void Gui::label(GuiRect rect, std::string text, const GuiStyle& style) {
  requirePass("label");
  GuiDrawItem item;
  item.kind = GuiDrawItem::Kind::Label;
  item.rect = rect;
  item.text = std::move(text);
  item.style = style;
  items_.push_back(std::move(item));
}

void Gui::texture(GuiRect rect, const TextureRef& texture, GuiLayer layer) {
  requirePass("texture");
  GuiDrawItem item;
  item.kind = GuiDrawItem::Kind::Texture;
  item.layer = layer;
  item.rect = rect;
  item.texture = texture;
  items_.push_back(std::move(item));
}

std::optional<Vec3> Gui::worldToScreen(Vec3 world) const {
  // Calling an empty std::function would throw, so a missing projection gives an empty result
  // instead.
  if (!projection_) return std::nullopt;
  return projection_(world);
}

void Gui::guiBegin(World&) {
  items_.clear();
  inPass_ = true;
}

void Gui::guiEnd(World&) { inPass_ = false; }

}  // namespace mh
