#pragma once
// Vector maths for the whole engine. World axes: +X right, +Y up, +Z forward. Euler angles are in
// degrees; a rotation (x, y, z) turns by z about the forward axis, then x about the right axis
// (positive pitches the nose down), then y about the up axis (positive turns from +Z towards +X).
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

Quat quatFromEuler(Vec3 degrees);
// Angles in [0, 360) for each axis; the inverse of quatFromEuler up to equivalent rotations.
Vec3 eulerFromQuat(Quat q);
// The rotation whose forward axis points along `forward` with its up axis as close to `up` as possible.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
// Rotation from angle (degrees) about an axis.
Quat angleAxis(float degrees, Vec3 axis);

float distance(Vec3 a, Vec3 b);

}  // namespace mh
