/*
 * Translates UI and GUI draw items into Dear ImGui draw commands and renders them with OpenGL.
 * Drawing works only between beginFrame(), which fetches the draw list, and endFrame(), which
 * renders it and clears the pointer. drawUi() and drawGui() each pick one layer's items per call,
 * so the order of the calls decides what covers what. Both pass text to drawText(), which breaks
 * it into lines and aligns them. Everything goes to ImGui's background list and therefore lies
 * beneath the overlay's windows.
 */
#include "engine/render/ui_painter.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cfloat>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/gl_textures.h"

namespace mh {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// Must stay in ascending order: fontFor() takes the first size that is large enough and falls back
// to the last.
constexpr float kFontSizes[] = {16, 32, 64};
constexpr float kPi = 3.14159265f;
// What labels and typed names may hold beyond ASCII: Latin, Greek and Cyrillic letters, general
// punctuation, arrows and the common symbols (the rating stars among them). Kept for the atlas's life.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0370, 0x03FF, 0x0400, 0x04FF,
                                    0x2010, 0x205E, 0x2190, 0x21FF, 0x2600, 0x26FF, 0};

ImU32 toImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImTextureID toImTexture(GLuint id) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)); }

// The face a font name asks for: a DejaVu file of that name, else plain or bold DejaVu Sans.
std::string faceFor(const std::string& name) {
  if (!name.empty() && std::filesystem::exists(std::string(kFontDir) + name + ".ttf")) return name;
  return name.find("Bold") != std::string::npos || name.find("bold") != std::string::npos ? "DejaVuSans-Bold"
                                                                                          : "DejaVuSans";
}

}  // namespace

// The context must exist before any other ImGui call, and the fonts are added before the first
// frame, when the atlas is needed.
UiPainter::UiPainter(SDL_Window* window, void* glContext) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the overlay keeps no layout file next to the game
  ImGui::StyleColorsDark();
  for (const char* face : {"DejaVuSans", "DejaVuSans-Bold"}) {
    const std::string path = std::string(kFontDir) + face + ".ttf";
    for (float size : kFontSizes) {
      ImFont* f = std::filesystem::exists(path)
                      ? io.Fonts->AddFontFromFileTTF(path.c_str(), size, nullptr, kGlyphRanges)
                      : nullptr;
      // The built-in font fills the gap at the same pixel size, so both faces have an entry for
      // every size and the default font below is there even without the files.
      if (!f) {
        Log::line("Font file " + path + " is missing; using ImGui's built-in font");
        ImFontConfig config;
        config.SizePixels = size;
        f = io.Fonts->AddFontDefault(&config);
      }
      fonts_[face].push_back({size, f});
    }
  }
  io.FontDefault = fonts_["DejaVuSans"][0].font;
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// Takes things down in the reverse order of the constructor; the backends need the context while
// they shut down.
UiPainter::~UiPainter() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool UiPainter::handleEvent(const SDL_Event& event, bool overlayOpen) {
  if (!overlayOpen) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                     event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
  const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
  // ImGui's flags say whether it wants the mouse or keyboard at present, so a click beside its
  // windows still reaches the game. Other kinds of event are passed to ImGui but never claimed.
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void UiPainter::beginFrame() {
  // The two backends go first, because ImGui::NewFrame() reads the display size, time and input
  // they supply.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  list_ = ImGui::GetBackgroundDrawList();
}

void UiPainter::endFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  list_ = nullptr;
}

ImFont* UiPainter::fontFor(const std::string& name, float size) const {
  const std::vector<SizedFont>& sizes = fonts_.at(faceFor(name));
  // Prefers shrinking a larger font to stretching a smaller one: size 20 uses the 32 pixel font,
  // while size 80 has only the 64 pixel one to enlarge.
  for (const SizedFont& sized : sizes)
    if (sized.size >= size) return sized.font;
  return sizes.back().font;
}

void UiPainter::drawText(const std::string& text, const std::string& fontName, float size, Vec2 min, Vec2 max,
                         Color color, int alignment, bool wrap) {
  if (text.empty() || size <= 0) return;
  ImFont* font = fontFor(fontName, size);
  // Word wrapping measures with a factor on the loaded font size: text of size 24 uses the 32
  // pixel font at 0.75.
  const float scale = size / font->FontSize;
  const float width = max.x - min.x;
  struct Line {
    const char* begin;
    const char* end;
  };
  std::vector<Line> lines;
  const char* s = text.c_str();
  const char* end = s + text.size();
  // The test includes the end itself, so a closing newline counts as one more, empty line: "a\n"
  // makes two lines. That shifts centred and bottom-aligned text.
  while (s <= end) {
    const char* paragraphEnd = s;
    while (paragraphEnd < end && *paragraphEnd != '\n') ++paragraphEnd;
    const char* p = s;
    // The body runs at least once, so an empty paragraph still adds a line and keeps its height.
    do {
      const char* lineEnd = paragraphEnd;
      if (wrap && width > 0) {
        lineEnd = font->CalcWordWrapPositionA(scale, p, paragraphEnd, width);
        if (lineEnd == p && p < paragraphEnd) ++lineEnd;  // a word wider than the box still advances
      }
      // Trailing spaces are cut so they don't push centred or right-aligned lines off their place.
      // The spaces after a break are skipped below, so a wrapped line starts with its next word.
      const char* trimmed = lineEnd;
      while (trimmed > p && trimmed[-1] == ' ') --trimmed;
      lines.push_back({p, trimmed});
      p = lineEnd;
      while (p < paragraphEnd && *p == ' ') ++p;
    } while (p < paragraphEnd);
    s = paragraphEnd + 1;
  }
  const float lineHeight = size;
  const float blockHeight = lineHeight * float(lines.size());
  // Alignment 5 gives column 2 and row 1: right, halfway down. Three lines of size 20 between y
  // 100 and 200 are 60 high and then start at 120.
  const int column = alignment % 3, row = alignment / 3;
  float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - blockHeight) * 0.5f : max.y - blockHeight;
  const ImU32 c = toImColor(color);
  for (const Line& line : lines) {
    const float w = font->CalcTextSizeA(size, FLT_MAX, 0, line.begin, line.end).x;
    const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
    // Rounded to whole pixels so that centring doesn't leave glyphs between two pixels and blur
    // them.
    list_->AddText(font, size, ImVec2(std::round(x), std::round(y)), c, line.begin, line.end);
    y += lineHeight;
  }
}

void UiPainter::drawPicture(const UiDrawItem& item, GlTextures& gl, Textures& textures) {
  const float fill = std::clamp(item.fill, 0.0f, 1.0f);
  if (fill <= 0) return;
  const ImTextureID tex = toImTexture(item.texture.empty() ? gl.white() : gl.get(textures, item.texture.name));
  const ImU32 colour = toImColor(item.color);
  ImVec2 a(item.rect.min.x, item.rect.min.y), b(item.rect.max.x, item.rect.max.y);
  switch (item.fillMethod) {
    case FillMethod::Horizontal:
      // The rectangle and its texture range are cut by the same share, so the picture is uncovered
      // and not squeezed: 100 wide at fill 0.25 draws 25 pixels with u from 0 to 0.25.
      b.x = a.x + (b.x - a.x) * fill;
      list_->AddImage(tex, a, b, ImVec2(0, 0), ImVec2(fill, 1), colour);
      return;
    case FillMethod::Vertical:
      // Screen y grows downwards, so the bar rises from the bottom edge: from y 0 to 100 at fill
      // 0.25 it covers 75 to 100, with v from 0.75 to 1.
      a.y = b.y - (b.y - a.y) * fill;
      list_->AddImage(tex, a, b, ImVec2(0, 1 - fill), ImVec2(1, 1), colour);
      return;
    case FillMethod::Radial: {
      if (fill >= 1) {
        list_->AddImage(tex, a, b, ImVec2(0, 0), ImVec2(1, 1), colour);
        return;
      }
      // A fan from the centre, clockwise from straight up, its rim on the rectangle's edge.
      const Vec2 centre = item.rect.centre(), half = item.rect.size() * 0.5f;
      // The number of slices follows the share shown: fill 0.5 gives 32 triangles, with 33 rim
      // points and the centre. PrimReserve() gets exactly these counts (96 indices, 34 vertices),
      // and the writes below must match them.
      const int steps = std::max(2, int(64 * fill));
      list_->PushTextureID(tex);
      list_->PrimReserve(steps * 3, steps + 2);
      // Read before the first vertex is written, since each PrimWriteVtx() moves the counter on.
      const ImDrawIdx base = ImDrawIdx(list_->_VtxCurrentIdx);
      auto vertex = [&](Vec2 p) {
        // The lower limit on the size avoids dividing by zero for an empty rectangle.
        const Vec2 uv = (p - item.rect.min) / glm::max(item.rect.size(), Vec2(1e-6f));
        list_->PrimWriteVtx(ImVec2(p.x, p.y), ImVec2(uv.x, uv.y), colour);
      };
      vertex(centre);
      for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * kPi * fill * float(i) / float(steps);
        const Vec2 dir{std::sin(angle), -std::cos(angle)};
        // Stretches the direction until its longer part is 1: at 45 degrees (0.707, -0.707) times
        // 1.414 gives (1, -1), which half the size turns into the top right corner.
        const float t = 1.0f / std::max(std::abs(dir.x), std::abs(dir.y));  // out to the unit square's edge
        vertex(centre + dir * t * half);
      }
      // The centre is vertex base and the rim starts at base + 1, so slice i joins the centre with
      // rim points i and i + 1.
      for (int i = 0; i < steps; ++i)
        for (ImDrawIdx idx : {ImDrawIdx(base), ImDrawIdx(base + 1 + i), ImDrawIdx(base + 2 + i)})
          list_->PrimWriteIdx(idx);
      list_->PopTextureID();
      return;
    }
  }
}

void UiPainter::drawUi(const std::vector<UiDrawItem>& items, GlTextures& gl, Textures& textures, bool overGui) {
  for (const UiDrawItem& item : items) {
    if (item.overGui != overGui) continue;
    // The last argument intersects this clip with the one already in force, so an item can narrow
    // the visible area but not widen it. Every push needs its pop before the next item.
    list_->PushClipRect(ImVec2(item.clip.min.x, item.clip.min.y), ImVec2(item.clip.max.x, item.clip.max.y), true);
    // Remembers where this item's vertices begin, so the turn below moves only them and leaves
    // earlier items alone.
    const int first = list_->VtxBuffer.Size;
    if (item.kind == UiDrawItem::Kind::Picture)
      drawPicture(item, gl, textures);
    else
      drawText(item.text, item.font.name, item.fontSize, item.rect.min, item.rect.max, item.color, int(item.alignment),
               item.wrap);
    // A turned element is drawn square, then its corners and glyphs are turned into place.
    if (!item.turn.none())
      for (int i = first; i < list_->VtxBuffer.Size; ++i) {
        // Only positions change; texture coordinates and colours stay with their vertices, so the
        // picture turns along with its shape.
        ImVec2& p = list_->VtxBuffer[i].pos;
        const Vec2 turned = item.turn.apply({p.x, p.y});
        p = ImVec2(turned.x, turned.y);
      }
    list_->PopClipRect();
  }
}

void UiPainter::drawGui(const std::vector<GuiDrawItem>& items, GlTextures& gl, Textures& textures, GuiLayer layer) {
  for (const GuiDrawItem& item : items) {
    if (item.layer != layer) continue;
    if (item.rect.width <= 0 || item.rect.height <= 0) continue;
    const Vec2 min{item.rect.x, item.rect.y}, max = min + Vec2(item.rect.width, item.rect.height);
    if (item.kind == GuiDrawItem::Kind::Texture) {
      list_->AddImage(toImTexture(gl.get(textures, item.texture.name)), ImVec2(min.x, min.y), ImVec2(max.x, max.y));
    } else {
      // Text can run past its rectangle, so it is clipped to it; a texture is drawn to exactly
      // that rectangle and needs no clip.
      list_->PushClipRect(ImVec2(min.x, min.y), ImVec2(max.x, max.y), true);
      drawText(item.text, item.style.font.name, float(item.style.fontSize), min, max, item.style.textColor,
               int(item.style.alignment), item.style.wordWrap);
      list_->PopClipRect();
    }
  }
}

}  // namespace mh
