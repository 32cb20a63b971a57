// The clips every creature plays. The gaits place each foot on the ground and solve the leg's two
// joints to reach it, so a planted foot stays where it is while the body moves on at the speed the
// game moves it: a cycle's stride is the ground speed times the cycle's length.
#include <algorithm>
#include <cmath>

#include "game/art/creature_body.h"

namespace mh::art {
namespace {

constexpr float kPi = 3.14159265f;
using Motion = Builder::Motion;
using MotionFn = Builder::MotionFn;
using Motions = std::map<std::string, MotionFn>;

float wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }
float bump(float phase) { return std::sin(kPi * std::clamp(phase, 0.0f, 1.0f)); }  // 0 → 1 → 0
float ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// 0 → 1 over [a, b], 1 until c, back to 0 at d.
float plateau(float p, float a, float b, float c, float d) {
  if (p <= a || p >= d) return 0;
  if (p < b) return ease((p - a) / (b - a));
  if (p <= c) return 1;
  return ease((d - p) / (d - c));
}
float degrees(float radians) { return radians * 180 / kPi; }

const char* const kLegs[4] = {"FL", "FR", "BL", "BR"};

// A leg's three joint pitches (degrees) reaching an ankle at (z, y) from the leg's top, in the
// body's axes. The fore legs' wrists bend forward, the hind legs' hocks back.
struct LegAngles {
  float hip, knee, paw;
};
LegAngles solveLeg(float z, float y, float thigh, float shin, bool front, float bodyPitch) {
  const float reach = thigh + shin;
  float d = std::sqrt(z * z + y * y);
  d = std::clamp(d, std::abs(thigh - shin) + 1e-3f, reach * 0.999f);
  // A leg pitched by θ (positive: the foot goes back) points along (-sin θ, -cos θ).
  const float toward = std::atan2(-z, -y);
  const float atHip = std::acos(std::clamp((thigh * thigh + d * d - shin * shin) / (2 * thigh * d), -1.0f, 1.0f));
  const float atKnee = std::acos(std::clamp((thigh * thigh + shin * shin - d * d) / (2 * thigh * shin), -1.0f, 1.0f));
  const float bend = front ? -1.0f : 1.0f;
  const float hip = toward + bend * atHip, knee = -bend * (kPi - atKnee);
  return {degrees(hip), degrees(knee), -degrees(hip + knee) - bodyPitch};
}

struct Gait {
  float length;            // seconds a cycle
  float duty;              // the part of the cycle a foot is on the ground
  float offsets[4];        // each leg's phase: FL, FR, BL, BR
  float lift;              // of the leg's span
  float bob, pitch, roll;  // body motion: height (of the shoulder), degrees, degrees
  float stride;            // ground covered in a cycle
};

// A gait of `duty` and leg `offsets` whose planted feet sweep about `sweep` of the leg's span, at
// ground speed `speed`, its cycle kept between `shortest` and `longest` seconds.
Gait makeGait(float speed, float span, float duty, const float (&offsets)[4], float sweep, float shortest,
              float longest) {
  Gait g{};
  g.duty = duty;
  std::copy(std::begin(offsets), std::end(offsets), g.offsets);
  g.length = std::clamp(sweep * span / std::max(0.1f, std::abs(speed) * duty), shortest, longest);
  g.stride = speed * g.length;
  return g;
}

// The foot's place relative to where it stands at rest (forward, up) at leg phase `q`.
Vec2 footAt(const Gait& g, float q, float span) {
  const float planted = g.stride * g.duty;  // how far the body moves while the foot is down
  if (q < g.duty) return {planted * 0.5f - planted * q / g.duty, 0};
  const float s = (q - g.duty) / (1 - g.duty);
  return {-planted * 0.5f + planted * ease(s), g.lift * span * std::sin(kPi * s)};
}

struct BodyPose {
  float rise, pitch, roll;
};

// The leg whose top is `legZ` along the body, as the body rises and pitches by `b`, reaching an
// ankle at `ankle` (forward, up) in the model.
LegAngles reach(const Frame& f, const BodyPose& b, float legZ, Vec2 ankle, bool front) {
  // Pitching about the right axis (positive: nose down) turns (y, z) to
  // (y cos - z sin, y sin + z cos).
  const float pitch = b.pitch * kPi / 180, c = std::cos(pitch), s = std::sin(pitch);
  const Vec2 top{f.legTop * s + legZ * c, f.shoulder + b.rise + f.legTop * c - legZ * s};  // (z, y)
  // The reach from the top, turned back into the body's axes.
  const Vec2 d = ankle - top;
  const float y = d.y * c + d.x * s, z = -d.y * s + d.x * c;
  return solveLeg(z, y, f.thigh, f.shin, front, b.pitch);
}

Motions gaitMotions(const Gait& g, const Proportions& p, const Frame& f, float neckSwing) {
  const float span = f.shoulder + f.legTop;
  auto body = [g, f](float ph) {
    // Two dips a cycle for a walk or trot, one heave for a gallop.
    const float twice = std::cos(4 * kPi * ph), once = std::sin(2 * kPi * ph);
    const bool gallop = g.duty < 0.4f;
    return BodyPose{g.bob * f.shoulder * (gallop ? once : twice), g.pitch * (gallop ? std::cos(2 * kPi * ph) : twice),
                    g.roll * once};
  };
  Motions m;
  m["Body"] = [body](float ph) {
    const BodyPose b = body(ph);
    return Motion{{0, b.rise, 0}, {b.pitch, 0, b.roll}};
  };
  for (int i = 0; i < 4; ++i) {
    const std::string leg = kLegs[i];
    const bool front = i < 2;
    const float legZ = front ? f.legZ : -f.legZ;
    auto angles = [=](float ph) {
      float q = ph - g.offsets[i];
      q -= std::floor(q);
      const Vec2 foot = footAt(g, q, span);
      return reach(f, body(ph), legZ, {legZ + foot.x, f.foot + foot.y}, front);
    };
    m["Leg" + leg] = [angles](float ph) { return Motion{Vec3(0), {angles(ph).hip, 0, 0}}; };
    m["Knee" + leg] = [angles](float ph) { return Motion{Vec3(0), {angles(ph).knee, 0, 0}}; };
    m["Paw" + leg] = [angles](float ph) { return Motion{Vec3(0), {angles(ph).paw, 0, 0}}; };
  }
  m["Neck"] = [neckSwing](float ph) { return Motion{Vec3(0), {neckSwing * std::cos(4 * kPi * ph), 0, 0}}; };
  m["Tail"] = [g](float ph) { return Motion{Vec3(0), {g.duty < 0.4f ? -30.0f : -8.0f, 10 * wave(ph), 0}}; };
  m["TailTip"] = [](float ph) { return Motion{Vec3(0), {0, 14 * wave(ph, -0.15f), 0}}; };
  (void)p;
  return m;
}

// Legs standing under the body as it moves by `body`: every foot stays where it stands at rest.
void planted(Motions& m, const Frame& f, const std::function<BodyPose(float)>& body) {
  for (int i = 0; i < 4; ++i) {
    const std::string leg = kLegs[i];
    const bool front = i < 2;
    const float legZ = front ? f.legZ : -f.legZ;
    auto angles = [=](float ph) { return reach(f, body(ph), legZ, {legZ, f.foot}, front); };
    m["Leg" + leg] = [angles](float ph) { return Motion{Vec3(0), {angles(ph).hip, 0, 0}}; };
    m["Knee" + leg] = [angles](float ph) { return Motion{Vec3(0), {angles(ph).knee, 0, 0}}; };
    m["Paw" + leg] = [angles](float ph) { return Motion{Vec3(0), {angles(ph).paw, 0, 0}}; };
  }
  m["Body"] = [body](float ph) {
    const BodyPose b = body(ph);
    return Motion{{0, b.rise, 0}, {b.pitch, 0, b.roll}};
  };
}

}  // namespace

void buildClips(Builder& b, const Proportions& p) {
  const Frame f(p);
  const float span = f.shoulder + f.legTop;
  // Lateral walk (hind, fore, other hind, other fore), diagonal trot, rotary gallop.
  const float walkLegs[4] = {0.25f, 0.75f, 0.0f, 0.5f}, trotLegs[4] = {0.0f, 0.5f, 0.5f, 0.0f},
              gallopLegs[4] = {0.55f, 0.45f, 0.1f, 0.0f};

  // A quick walker trots.
  Gait walk = p.walkSpeed <= 2.6f ? makeGait(p.walkSpeed, span, 0.62f, walkLegs, 0.6f, 0.55f, 1.3f)
                                  : makeGait(p.walkSpeed, span, 0.45f, trotLegs, 0.65f, 0.3f, 0.9f);
  walk.lift = p.walkSpeed <= 2.6f ? 0.14f : 0.2f, walk.bob = 0.012f, walk.pitch = 0.8f, walk.roll = 1.5f;
  Gait trot = makeGait((p.walkSpeed + p.runSpeed) * 0.5f, span, 0.45f, trotLegs, 0.65f, 0.3f, 0.9f);
  trot.lift = 0.22f, trot.bob = 0.02f, trot.pitch = 1.2f, trot.roll = 1;
  Gait run = makeGait(p.runSpeed, span, 0.3f, gallopLegs, 0.7f, 0.25f, 0.65f);
  run.lift = 0.3f, run.bob = 0.035f, run.pitch = 5, run.roll = 0;
  // Backing off is the walk's footfall, slower and shorter.
  Gait back = walk;
  back.length = walk.length * 1.1f;
  back.stride = -p.backSpeed * back.length;

  b.clip("Walk", walk.length, WrapMode::Loop, gaitMotions(walk, p, f, 3));
  b.clip("WalkBack", back.length, WrapMode::Loop, gaitMotions(back, p, f, 2));
  b.clip("Trot", trot.length, WrapMode::Loop, gaitMotions(trot, p, f, 3));
  b.clip("Run", run.length, WrapMode::Loop, gaitMotions(run, p, f, 6));

  // Breathing, a look about, the tail swinging slowly; feet planted.
  {
    Motions m;
    planted(m, f, [f](float ph) { return BodyPose{0.006f * f.shoulder * wave(ph), 0.6f * wave(ph), 0}; });
    m["Neck"] = [](float ph) { return Motion{Vec3(0), {2 * wave(ph, 0.25f), 0, 0}}; };
    m["Head"] = [](float ph) { return Motion{Vec3(0), {3 * wave(ph, 0.25f), 14 * wave(ph * 0.5f), 0}}; };
    m["Tail"] = [](float ph) { return Motion{Vec3(0), {-5, 18 * wave(ph), 0}}; };
    m["TailTip"] = [](float ph) { return Motion{Vec3(0), {0, 20 * wave(ph, -0.2f), 0}}; };
    b.clip("idle", 3.0f, WrapMode::Loop, m);
  }

  // Crouch, spring with the legs stretched out fore and aft, land.
  {
    auto airborne = [](float ph) { return plateau(ph, 0.15f, 0.3f, 0.7f, 0.88f); };
    auto crouch = [](float ph) { return plateau(ph, 0, 0.1f, 0.12f, 0.2f) + plateau(ph, 0.85f, 0.9f, 0.92f, 1.0f); };
    Motions m;
    m["Body"] = [f, airborne, crouch](float ph) {
      return Motion{{0, -0.15f * f.shoulder * crouch(ph), 0}, {-10 * airborne(ph) + 6 * crouch(ph), 0, 0}};
    };
    for (int i = 0; i < 4; ++i) {
      const float reachOut = i < 2 ? -60.0f : 55.0f, fold = i < 2 ? 50.0f : -45.0f;
      const std::string leg = kLegs[i];
      m["Leg" + leg] = [airborne, reachOut](float ph) { return Motion{Vec3(0), {reachOut * airborne(ph), 0, 0}}; };
      m["Knee" + leg] = [crouch, airborne, fold](float ph) {
        return Motion{Vec3(0), {fold * (crouch(ph) * 0.8f + airborne(ph) * 0.3f), 0, 0}};
      };
    }
    m["Tail"] = [airborne](float ph) { return Motion{Vec3(0), {-35 * airborne(ph), 0, 0}}; };
    b.clip("JumpAnim", 1.0f, WrapMode::Once, m);
  }

  // A bite: gather, lunge with the head low and forward, jaws gaping, then snap shut and recoil.
  {
    auto lunge = [](float ph) { return plateau(ph, 0.15f, 0.4f, 0.55f, 0.9f); };
    auto gape = [](float ph) { return plateau(ph, 0.12f, 0.35f, 0.45f, 0.52f); };
    Motions m;
    planted(m, f, [f, p, lunge](float ph) {
      const float gather = plateau(ph, 0, 0.12f, 0.15f, 0.3f);
      return BodyPose{-0.08f * f.shoulder * gather - 0.04f * f.shoulder * lunge(ph), 8 * lunge(ph) - 3 * gather, 0};
    });
    m["Root"] = [p, lunge](float ph) { return Motion{{0, 0, 0.25f * p.bodyLength * lunge(ph)}, Vec3(0)}; };
    m["Neck"] = [lunge](float ph) { return Motion{Vec3(0), {30 * lunge(ph), 0, 0}}; };
    m["Head"] = [lunge](float ph) { return Motion{Vec3(0), {-20 * lunge(ph), 0, 0}}; };
    m["Jaw"] = [gape](float ph) { return Motion{Vec3(0), {40 * gape(ph), 0, 0}}; };
    m["Tail"] = [](float ph) { return Motion{Vec3(0), {-20 * bump(ph), 25 * wave(ph * 2), 0}}; };
    b.clip("Attack1", 0.8f, WrapMode::Once, m);
  }

  // A swipe: rear on the hind legs, raise the right fore paw high and rake it down and across.
  {
    auto rear = [](float ph) { return plateau(ph, 0, 0.3f, 0.6f, 0.95f); };
    Motions m;
    planted(m, f, [f, rear](float ph) { return BodyPose{0.16f * f.shoulder * rear(ph), -22 * rear(ph), 0}; });
    const auto frontLeft = m["LegFL"], frontLeftKnee = m["KneeFL"];
    m["LegFR"] = [rear](float ph) {
      const float raise = plateau(ph, 0.05f, 0.3f, 0.4f, 0.55f), strike = plateau(ph, 0.35f, 0.5f, 0.6f, 0.9f);
      return Motion{Vec3(0), {-120 * raise - 20 * strike + 22 * rear(ph), 0, 30 * strike}};
    };
    m["KneeFR"] = [](float ph) {
      const float raise = plateau(ph, 0.05f, 0.3f, 0.4f, 0.55f);
      return Motion{Vec3(0), {70 * raise, 0, 0}};
    };
    m["PawFR"] = [](float ph) { return Motion{Vec3(0), {-50 * plateau(ph, 0.3f, 0.45f, 0.6f, 0.8f), 0, 0}}; };
    m["LegFL"] = [frontLeft](float ph) {
      Motion mo = frontLeft(ph);
      mo.euler.x -= 25 * bump(ph);
      return mo;
    };
    m["KneeFL"] = [frontLeftKnee](float ph) {
      Motion mo = frontLeftKnee(ph);
      mo.euler.x += 30 * bump(ph);
      return mo;
    };
    m["Neck"] = [rear](float ph) { return Motion{Vec3(0), {15 * rear(ph), 0, 0}}; };
    m["Head"] = [rear](float ph) { return Motion{Vec3(0), {10 * rear(ph), -15 * rear(ph), 0}}; };
    m["Jaw"] = [rear](float ph) { return Motion{Vec3(0), {25 * rear(ph), 0, 0}}; };
    b.clip("Attack2", 0.9f, WrapMode::Once, m);
  }

  // Sit back on the haunches, raise the head to the sky, jaws apart, the voice trembling.
  {
    auto up = [](float ph) { return plateau(ph, 0, 0.25f, 0.8f, 1.0f); };
    Motions m;
    m["Body"] = [up, f](float ph) {
      return Motion{{0, -0.2f * f.shoulder * up(ph), -0.05f * up(ph)}, {-28 * up(ph), 0, 0}};
    };
    for (int i = 0; i < 4; ++i) {
      const std::string leg = kLegs[i];
      const bool front = i < 2;
      m["Leg" + leg] = [up, front](float ph) { return Motion{Vec3(0), {(front ? 24.0f : -70.0f) * up(ph), 0, 0}}; };
      m["Knee" + leg] = [up, front](float ph) { return Motion{Vec3(0), {(front ? 4.0f : 95.0f) * up(ph), 0, 0}}; };
      m["Paw" + leg] = [up, front](float ph) { return Motion{Vec3(0), {(front ? 0.0f : -25.0f) * up(ph), 0, 0}}; };
    }
    m["Neck"] = [up](float ph) { return Motion{Vec3(0), {-40 * up(ph), 0, 0}}; };
    m["Head"] = [up](float ph) { return Motion{Vec3(0), {-28 * up(ph) + 3 * wave(ph * 8) * up(ph), 0, 0}}; };
    m["Jaw"] = [up](float ph) { return Motion{Vec3(0), {28 * up(ph), 0, 0}}; };
    m["Tail"] = [up](float ph) { return Motion{Vec3(0), {25 * up(ph), 0, 0}}; };
    b.clip("Howling", 1.6f, WrapMode::Once, m);
  }

  // Flinch back from a blow.
  {
    Motions m;
    planted(m, f, [](float ph) { return BodyPose{0, -8 * bump(ph), 4 * bump(ph)}; });
    m["Root"] = [p](float ph) { return Motion{{0, 0, -0.1f * p.bodyLength * bump(ph)}, Vec3(0)}; };
    m["Neck"] = [](float ph) { return Motion{Vec3(0), {-18 * bump(ph), 0, 0}}; };
    m["Jaw"] = [](float ph) { return Motion{Vec3(0), {20 * bump(ph), 0, 0}}; };
    b.clip("Hurt", 0.4f, WrapMode::Once, m);
  }

  // Legs give way, the body falls onto its side and the legs and head go slack.
  {
    auto fall = [](float ph) {
      const float t = std::min(1.0f, ph / 0.6f);
      return t * t;
    };
    Motions m;
    m["Root"] = [f, p, fall](float ph) {
      const float drop = (f.shoulder - p.bodyWidth * 0.5f) * fall(ph);
      return Motion{{0, -drop, 0}, {0, 0, 90 * fall(ph)}};
    };
    m["Neck"] = [](float ph) { return Motion{Vec3(0), {20 * ease(ph / 0.8f), 0, 0}}; };
    m["Head"] = [](float ph) { return Motion{Vec3(0), {10 * ease(ph / 0.9f), 0, -10 * ease(ph)}}; };
    m["Jaw"] = [](float ph) { return Motion{Vec3(0), {12 * ease(ph), 0, 0}}; };
    for (int i = 0; i < 4; ++i) {
      const std::string leg = kLegs[i];
      const float splay = (i < 2 ? -25.0f : 20.0f) + (i % 2 ? 8.0f : -8.0f);
      m["Leg" + leg] = [splay](float ph) { return Motion{Vec3(0), {splay * ease(ph), 0, 0}}; };
      m["Knee" + leg] = [i](float ph) { return Motion{Vec3(0), {(i < 2 ? 25.0f : -30.0f) * ease(ph), 0, 0}}; };
    }
    m["Tail"] = [](float ph) { return Motion{Vec3(0), {20 * ease(ph), 0, 0}}; };
    b.clip("Dead", 1.2f, WrapMode::Clamp, m);
  }
}

}  // namespace mh::art
