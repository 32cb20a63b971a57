/*
 * Declares the sources as constant pointers to text defined in shaders.cpp; kLitFragment needs
 * CASCADE_SIZE defined whenever SHADOWS is.
 */
#pragma once
// The renderer's GLSL sources.
namespace mh::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSkyCacheVertex;
extern const char* const kSkyCacheFragment;

}  // namespace mh::shaders
