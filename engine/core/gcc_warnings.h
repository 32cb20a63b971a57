#pragma once
// Local silencing of compiler warnings that are known false positives. Wrap only the function
// that draws the warning, and keep the reason next to the macros.
//
// GCC 12 with optimisation (-O2 and up) inlines `"text" + std::string(...)` down to a memcpy and
// then warns (-Wrestrict) that source and destination may overlap, which they cannot: the
// temporary string is inserted into, not copied onto itself (GCC bug 105329). Debug builds do not
// inline and never warn; clang has no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#define MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define MH_GCC_RESTRICT_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
#define MH_GCC_RESTRICT_FALSE_POSITIVE_END
#endif
