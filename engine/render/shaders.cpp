#include "engine/render/shaders.h"

namespace mh::shaders {

// Per instance: the world matrix (locations 3..6) and a colour (7).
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
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;  // one colour per instance: nothing to interpolate
out vec4 vLightClip;
out float vFog;        // per vertex: the fog changes slowly over a triangle, and pixels cost most
void main() {
  vec4 world = iWorld * vec4(aPosition, 1.0);
  // The inverse transpose of the 3x3 part, up to scale, from cross products of its columns.
  vec3 a = iWorld[0].xyz, b = iWorld[1].xyz, c = iWorld[2].xyz;
  mat3 normalMatrix = mat3(cross(b, c), cross(c, a), cross(a, b)) * sign(dot(a, cross(b, c)));
  float fogDepth = uFogDensity * length(world.xyz - uCameraPosition);
  vFog = clamp(1.0 - exp(-fogDepth * fogDepth), 0.0, 1.0);
  vNormal = normalMatrix * aNormal;
  vUv = aUv;
  vColor = iColor;
  vLightClip = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
in vec4 vLightClip;
in float vFog;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform float uShadowTexel;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
out vec4 fragColor;

float shadowFactor(vec3 n) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightClip.xyz / vLightClip.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - abs(dot(n, uLightDirection));
  float bias = 0.0015 + 0.004 * slope;
  // Two taps half a texel apart across the light's diagonal, each filtered over 2 x 2 texels by
  // the compare sampler: soft edges at half the lookups of a full 2 x 2 grid of taps.
  vec2 offset = vec2(uShadowTexel * 0.5);
  return 0.5 * (texture(uShadowMap, vec3(p.xy - offset, p.z - bias)) +
                texture(uShadowMap, vec3(p.xy + offset, p.z - bias)));
}

void main() {
  vec3 n = normalize(vNormal);
  vec4 albedo = texture(uTexture, vUv) * vColor;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  // Hemisphere ambient: surfaces facing up take the sky's tint, those facing down the ground's.
  vec3 ambient = uAmbient * mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * 1.6;
  // Faces turned from the sun have nothing for a shadow to take away.
  float shade = diffuse > 0.0 ? shadowFactor(n) : 1.0;
  vec3 lit = albedo.rgb * (ambient + uLightColor * diffuse * shade);
  fragColor = vec4(mix(lit, uFogColor, vFog), albedo.a);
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
// pixels nothing covers pay for the clouds; each pixel looks along its view ray.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform float uRotation;     // degrees about the vertical axis
uniform sampler2D uClouds;   // tiling cloud noise, 8 lattice cells across (sky_clouds.h)
out vec4 fragColor;

void main() {
  vec3 d = normalize(vRay);
  float up = d.y;
  vec3 sky = mix(uHorizon, uTop, pow(clamp(up, 0.0, 1.0), 0.6));
  // Clouds on a dome that turns with the sky's rotation.
  float a = radians(uRotation);
  vec2 dir = mat2(cos(a), -sin(a), sin(a), cos(a)) * d.xz;
  if (up > 0.02) {
    vec2 uv = dir / (up + 0.15) * 2.0;
    float c = texture(uClouds, uv / 8.0).r;
    float cover = smoothstep(0.5, 0.75, c) * smoothstep(0.02, 0.25, up);
    sky = mix(sky, vec3(1.0), cover * 0.8);
  }
  float sun = max(dot(d, uSunDirection), 0.0);
  sky += uSunColor * (pow(sun, 600.0) * 4.0 + pow(sun, 12.0) * 0.25);
  vec3 ground = mix(uFogColor, uGround, clamp(-up * 4.0, 0.0, 1.0));
  vec3 colour = up >= 0.0 ? mix(uFogColor, sky, smoothstep(0.0, 0.12, up)) : ground;
  fragColor = vec4(colour, 1.0);
}
)";

}  // namespace mh::shaders
