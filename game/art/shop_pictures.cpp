/*
 * Draws small icons by testing sample points against shapes, with no image files. A Shape is a
 * yes-or-no function of a point; ellipse, box, triangle and stroke make simple ones, while both
 * and without combine them. Each icon function chains Picture::fill calls from back to front and
 * ends with take, which hands over the finished image. makeShopPictures pairs the images with the
 * texture names they are looked up by.
 */
#include "game/art/shop_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/procedural_textures.h"

namespace mh::art {
namespace {

constexpr int kSize = 128;
// 4 x 4 samples make 16 steps of coverage. The cost grows with the square: one fill tests 128 x
// 128 x 16 = 262,144 points, and up to four more for each point found inside.
constexpr int kSamples = 4;  // per side, per pixel: smooth edges

// A shape: whether the point (x right, y down, both 0..1 across the picture) lies inside.
using Shape = std::function<bool(float x, float y)>;

Shape ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
  };
}
Shape box(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// The triangle with corners a, b, c.
Shape triangle(Vec2 a, Vec2 b, Vec2 c) {
  return [=](float x, float y) {
    auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const Vec2 p{x, y};
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // The point is outside only when the signs disagree, so the corners may be given in either
    // winding, and a point exactly on an edge (a zero) counts as inside.
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
  };
}
Shape both(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}
Shape without(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}
// A band of width `w` along the segment from a to b.
Shape stroke(Vec2 a, Vec2 b, float w) {
  return [=](float x, float y) {
    const Vec2 ab = b - a, ap = Vec2(x, y) - a;
    // Clamping to the segment rounds the band's ends, which reach w / 2 beyond a and b. The two
    // points must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(ap - ab * t) <= w * 0.5f;
  };
}

// A picture drawn shape by shape, later shapes over earlier ones. Every shape gets a dark outline
// and a little light from above, so the flat drawings read as objects on any button colour.
class Picture {
 public:
  Picture() : image_(kSize, kSize) {
    // Starts at alpha 0, which `over` reads as nothing underneath.
    std::fill(image_.rgba.begin(), image_.rgba.end(), uint8_t(0));
    image_.repeat = false;
  }

  // Counts, for each pixel, the samples inside the shape and those of them near its edge. The
  // first count becomes the coverage, the second the share of outline colour. The outline is cut
  // into the shape rather than added around it, so the silhouette keeps its size; 0.022 is about
  // 2.8 pixels of 128.
  Picture& fill(const Shape& shape, Color colour, float outline = 0.022f) {
    const Color edge = paint::shade(colour, 0.35f);
    for (int py = 0; py < kSize; ++py)
      for (int px = 0; px < kSize; ++px) {
        int inside = 0, rim = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            const float x = (float(px) + (float(sx) + 0.5f) / kSamples) / kSize;
            const float y = (float(py) + (float(sy) + 0.5f) / kSamples) / kSize;
            if (!shape(x, y)) continue;
            ++inside;
            // A sample is on the rim if a step of `outline` left, right, up or down leaves the
            // shape. A part narrower than twice `outline` is therefore all rim and loses its own
            // colour.
            const bool onEdge =
                !shape(x - outline, y) || !shape(x + outline, y) || !shape(x, y - outline) || !shape(x, y + outline);
            if (onEdge) ++rim;
          }
        // Also keeps the division by `inside` below from being zero by zero.
        if (inside == 0) continue;
        // From 1.12 at the top row to about 0.82 at the bottom, measured over the whole picture
        // and not over the shape.
        const float lit = 1.12f - 0.3f * float(py) / kSize;
        // The rim is weighed against the samples inside, not all 16, since coverage is applied
        // separately. With 8 inside and 2 of them on the rim, the colour is a quarter edge and the
        // pixel is half covered.
        Color c = paint::mix(paint::shade(colour, lit), edge, float(rim) / float(inside));
        c.a = 1;
        over(px, py, c, float(inside) / (kSamples * kSamples));
      }
    return *this;
  }

  // Moves the image out, so it has to be the last call on a Picture.
  TextureImage take() { return std::move(image_); }

 private:
  // Dividing by the combined alpha keeps colours unpremultiplied. Half coverage over a clear pixel
  // gives a = 0.5 and the top colour unchanged, not darkened towards black; over an opaque pixel
  // it gives a = 1 and an even mix.
  void over(int x, int y, Color c, float coverage) {
    const Color under = image_.at(x, y);
    const float a = coverage + under.a * (1 - coverage);
    if (a <= 0) return;
    auto blend = [&](float top, float bottom) { return (top * coverage + bottom * under.a * (1 - coverage)) / a; };
    image_.set(x, y, {blend(c.r, under.r), blend(c.g, under.g), blend(c.b, under.b), a});
  }

  TextureImage image_;
};

const Color kRed{0.8f, 0.1f, 0.1f, 1}, kBlack{0.12f, 0.12f, 0.13f, 1}, kGold{0.95f, 0.75f, 0.15f, 1},
    kGreen{0.15f, 0.5f, 0.2f, 1}, kBlue{0.15f, 0.3f, 0.75f, 1}, kWhite{0.95f, 0.95f, 0.95f, 1},
    kBrown{0.5f, 0.33f, 0.17f, 1}, kSteel{0.62f, 0.64f, 0.68f, 1}, kHorn{0.93f, 0.88f, 0.74f, 1},
    kGrey{0.55f, 0.55f, 0.55f, 1};

// The bar is clipped to radius 0.32, the middle of the ring's 0.28 to 0.36, so its ends stop
// within the ring and don't poke out.
TextureImage noHat() {
  const Shape ring = without(ellipse(0.5f, 0.5f, 0.36f, 0.36f), ellipse(0.5f, 0.5f, 0.28f, 0.28f));
  return Picture()
      .fill(ring, kGrey)
      .fill(both(stroke({0.26f, 0.74f}, {0.74f, 0.26f}, 0.08f), ellipse(0.5f, 0.5f, 0.32f, 0.32f)), kGrey)
      .take();
}

TextureImage cap() {
  return Picture()
      .fill(box(0.42f, 0.6f, 0.9f, 0.68f), kRed)  // the peak, to the front
      .fill(both(ellipse(0.45f, 0.66f, 0.32f, 0.36f), box(0, 0, 1, 0.66f)), kRed)
      .fill(ellipse(0.45f, 0.31f, 0.04f, 0.03f), paint::shade(kRed, 0.7f))
      .take();
}

TextureImage topHat() {
  return Picture()
      .fill(ellipse(0.5f, 0.8f, 0.4f, 0.07f), kBlack)
      .fill(box(0.3f, 0.16f, 0.7f, 0.8f), kBlack)
      .fill(box(0.3f, 0.62f, 0.7f, 0.72f), kRed)  // the band
      .take();
}

TextureImage crown() {
  // The base and three tips are joined into one shape before filling, so a single outline runs
  // round the whole crown with no lines at the joins.
  Shape points = box(0.2f, 0.5f, 0.8f, 0.8f);
  for (float x : {0.2f, 0.5f, 0.8f}) {
    const Shape tip = triangle({x - 0.14f, 0.56f}, {x + 0.14f, 0.56f}, {x, 0.2f});
    // Captures copies: `tip` dies with each pass, and a reference to `points` would make the new
    // shape call itself.
    points = [points, tip](float px, float py) { return points(px, py) || tip(px, py); };
  }
  // The outer tips spread to x 0.06 and 0.94; the box trims them back to the sides of the crown.
  return Picture()
      .fill(both(points, box(0.18f, 0, 0.82f, 1)), kGold)
      .fill(ellipse(0.5f, 0.66f, 0.06f, 0.06f), kRed)
      .fill(ellipse(0.3f, 0.68f, 0.045f, 0.045f), kBlue)
      .fill(ellipse(0.7f, 0.68f, 0.045f, 0.045f), kGreen)
      .take();
}

TextureImage party() {
  return Picture()
      .fill(triangle({0.24f, 0.86f}, {0.76f, 0.86f}, {0.5f, 0.16f}), kBlue)
      .fill(both(stroke({0.2f, 0.7f}, {0.8f, 0.5f}, 0.07f), triangle({0.24f, 0.86f}, {0.76f, 0.86f}, {0.5f, 0.16f})),
            kGold)
      .fill(ellipse(0.5f, 0.15f, 0.09f, 0.09f), kWhite)
      .take();
}

// The brim is an ellipse with a higher, narrower one cut from its top, which leaves the sides
// curling up.
TextureImage cowboy() {
  const Color band = paint::shade(kBrown, 0.6f);
  return Picture()
      .fill(without(ellipse(0.5f, 0.7f, 0.46f, 0.16f), ellipse(0.5f, 0.58f, 0.34f, 0.1f)), kBrown)
      .fill(both(ellipse(0.5f, 0.62f, 0.25f, 0.42f), box(0, 0.22f, 1, 0.66f)), kBrown)
      .fill(box(0.26f, 0.56f, 0.74f, 0.64f), band)
      .take();
}

TextureImage beanie() {
  return Picture()
      .fill(both(ellipse(0.5f, 0.74f, 0.34f, 0.46f), box(0, 0, 1, 0.74f)), kGreen)
      .fill(box(0.15f, 0.64f, 0.85f, 0.8f), paint::shade(kGreen, 0.8f))  // the turned-up rim
      .fill(ellipse(0.5f, 0.24f, 0.1f, 0.1f), kWhite)
      .take();
}

// The horns go first so that the helmet covers their inner ends.
TextureImage viking() {
  return Picture()
      .fill(triangle({0.28f, 0.58f}, {0.12f, 0.58f}, {0.1f, 0.18f}), kHorn)
      .fill(triangle({0.72f, 0.58f}, {0.88f, 0.58f}, {0.9f, 0.18f}), kHorn)
      .fill(both(ellipse(0.5f, 0.72f, 0.3f, 0.42f), box(0, 0, 1, 0.72f)), kSteel)
      .fill(box(0.18f, 0.66f, 0.82f, 0.76f), paint::shade(kSteel, 0.75f))
      .fill(box(0.46f, 0.32f, 0.54f, 0.7f), paint::shade(kSteel, 0.85f))
      .take();
}

// The body is drawn over the lower half of the ring, leaving only the shackle's arch in view.
TextureImage padlock() {
  const Color metal{0.96f, 0.82f, 0.3f, 1};
  return Picture()
      .fill(without(ellipse(0.5f, 0.44f, 0.24f, 0.26f), ellipse(0.5f, 0.44f, 0.14f, 0.17f)), kSteel, 0.03f)
      .fill(box(0.2f, 0.44f, 0.8f, 0.88f), metal, 0.03f)
      .fill(ellipse(0.5f, 0.6f, 0.06f, 0.06f), kBlack)
      .fill(box(0.475f, 0.6f, 0.525f, 0.76f), kBlack)
      .take();
}

}  // namespace

// Nothing is cached here: every call paints all the pictures again.
Textures::Set makeShopPictures() {
  Textures::Set t;
  t.emplace_back("HatIconNoHat", noHat());
  t.emplace_back("HatIconCap", cap());
  t.emplace_back("HatIconTopHat", topHat());
  t.emplace_back("HatIconCrown", crown());
  t.emplace_back("HatIconParty", party());
  t.emplace_back("HatIconCowboy", cowboy());
  t.emplace_back("HatIconBeanie", beanie());
  t.emplace_back("HatIconViking", viking());
  t.emplace_back("LockIcon", padlock());
  return t;
}

}  // namespace mh::art
