#include "engine/render/shaders.h"

namespace mh::shaders {

// Per instance: the world matrix (locations 3..6) and a colour (7). A software rasteriser spends
// most of a frame shading pixels, so all that changes slowly over a triangle is worked out here,
// per vertex, and interpolated: the light (diffuse only, so a vertex's share reads the same as a
// pixel's on shapes this finely cut), the fog, and the shadow map's coordinates with the depth
// bias taken off (the sun's projection is orthographic, so they need no divide either).
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iWorld;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec2 vUv;
flat out vec4 vColor;  // one colour per instance: nothing to interpolate
out vec3 vAmbient;     // hemisphere light
out vec3 vDirect;      // the sun's light before its shadow
out vec3 vShadow;      // the fine cascade's coordinate and the biased depth
out float vFog;
void main() {
  vec4 world = iWorld * vec4(aPosition, 1.0);
  // The inverse transpose of the 3x3 part, up to scale, from cross products of its columns.
  vec3 a = iWorld[0].xyz, b = iWorld[1].xyz, c = iWorld[2].xyz;
  mat3 normalMatrix = mat3(cross(b, c), cross(c, a), cross(a, b)) * sign(dot(a, cross(b, c)));
  vec3 n = normalize(normalMatrix * aNormal);
  // Hemisphere ambient: surfaces facing up take the sky's tint, those facing down the ground's.
  vAmbient = uAmbient * mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * 1.6;
  vDirect = uLightColor * max(dot(n, -uLightDirection), 0.0);
  float slope = 1.0 - abs(dot(n, uLightDirection));
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  vShadow.z -= 0.0015 + 0.004 * slope;
  float fogDepth = uFogDensity * length(world.xyz - uCameraPosition);
  vFog = clamp(1.0 - exp(-fogDepth * fogDepth), 0.0, 1.0);
  vUv = aUv;
  vColor = iColor;
  gl_Position = uViewProjection * world;
}
)";

// Compiled with SHADOWS defined where the sun casts shadows, and CASCADE_SIZE as a cascade's texels
// along a side. Faces turned from the sun have no direct light for a shadow to take away, so the
// shadow only scales vDirect. The shadow map holds two cascades side by side (shadow_cascades.h):
// a pixel reads the fine one where it lies a texel inside it, so the filter never straddles the
// two, the coarse one elsewhere, and past the coarse box it is lit.
const char* const kLitFragment = R"(#version 330 core
in vec2 vUv;
flat in vec4 vColor;
in vec3 vAmbient;
in vec3 vDirect;
in vec3 vShadow;
in float vFog;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uCoarseScale;  // coarse cascade coordinate = fine * uCoarseScale + uCoarseOffset
uniform vec2 uCoarseOffset;
uniform vec3 uFogColor;
out vec4 fragColor;

#ifdef SHADOWS
const float kInside = 0.5 - 1.0 / float(CASCADE_SIZE);  // a texel in from a cascade's edge

// One tap, filtered over 2 x 2 texels by the compare sampler: edges as soft as the map's texels.
// Straight-line: branching around the tap where it is not needed cost a software rasteriser more
// than it saved. (Skipping it for faces turned from the sun: 7 % fewer instructions a frame, but
// about 6 % more CPU time on two cores.)
float sunlight() {
  vec2 fine = vShadow.xy;
  vec2 coarse = fine * uCoarseScale + uCoarseOffset;
  bool inFine = all(lessThan(abs(fine - 0.5), vec2(kInside)));
  vec2 at = inFine ? vec2(fine.x * 0.5, fine.y) : vec2(coarse.x * 0.5 + 0.5, coarse.y);
  float lit = texture(uShadowMap, vec3(at, vShadow.z));
  return all(lessThan(abs(coarse - 0.5), vec2(kInside))) ? lit : 1.0;
}
#endif

void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
#ifdef SHADOWS
  vec3 light = vAmbient + vDirect * sunlight();
#else
  vec3 light = vAmbient + vDirect;
#endif
  fragColor = vec4(mix(albedo.rgb * light, uFogColor, vFog), albedo.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iWorld;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iWorld * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// One triangle over the whole screen at the far plane, drawn after everything else so only the
// pixels nothing covers pay for it; each pixel looks along its view ray, turned into the sky's own
// frame (the frame of the cube SkyCache draws), so the sky's colour is one lookup and only the sun,
// which moves against the clouds, is worked out per pixel.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uRayFromClip;  // the inverse view-projection, then the sky's turn
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uRayFromClip * vec4(p, 1.0, 1.0);
  vec4 near = uRayFromClip * vec4(p, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform samplerCube uSky;    // rgb: the sky without its sun; a: how much of the sun shows there
uniform vec3 uSunDirection;  // towards the sun, in the sky's frame
uniform vec3 uSunColor;
out vec4 fragColor;

void main() {
  vec4 sky = texture(uSky, vRay);
  // The sun's disc and glow, sun^600 and sun^12, by repeated squaring: a software renderer pays
  // for each pow() as a logarithm and an exponential on every pixel of the sky.
  float s = max(dot(vRay, uSunDirection) * inversesqrt(dot(vRay, vRay)), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16 * s16 * s16;
  float s512 = s64 * s64 * s64 * s64 * s64 * s64 * s64 * s64;
  fragColor = vec4(sky.rgb + sky.a * uSunColor * (s512 * s64 * s16 * s8 * 4.0 + s8 * s4 * 0.25), 1.0);
}
)";

// SkyCache's pass: one face of the cube, the direction of each texel from its face coordinates.
const char* const kSkyCacheVertex = R"(#version 330 core
out vec2 vFace;
void main() {
  vFace = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  gl_Position = vec4(vFace, 0.0, 1.0);
}
)";

const char* const kSkyCacheFragment = R"(#version 330 core
in vec2 vFace;
uniform vec3 uFaceS, uFaceT, uFaceNormal;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform sampler2D uClouds;  // tiling cloud noise, 8 lattice cells across (sky_clouds.h)
out vec4 fragColor;

void main() {
  vec3 d = normalize(vFace.x * uFaceS + vFace.y * uFaceT + uFaceNormal);
  float up = d.y;
  vec3 sky = mix(uHorizon, uTop, pow(clamp(up, 0.0, 1.0), 0.6));
  // Clouds on a dome; the cube turns with the sky.
  vec2 uv = d.xz / (max(up, 0.02) + 0.15) * 2.0;
  float c = texture(uClouds, uv / 8.0).r;
  float cover = smoothstep(0.5, 0.75, c) * smoothstep(0.02, 0.25, up);
  sky = mix(sky, vec3(1.0), cover * 0.8);
  vec3 ground = mix(uFogColor, uGround, clamp(-up * 4.0, 0.0, 1.0));
  // Towards the horizon the sky, and the sun in it, fade into the fog; below it the ground shows.
  float clear = up >= 0.0 ? smoothstep(0.0, 0.12, up) : 0.0;
  fragColor = vec4(up >= 0.0 ? mix(uFogColor, sky, clear) : ground, clear);
}
)";

}  // namespace mh::shaders
