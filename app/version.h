#pragma once
// The version of this build, as `maneholt --version` and the log's first line give it.
#include <string>

namespace mh::app {

// "0.1.0 (a1b2c3d)": the project version, and the commit when the build came from a git checkout.
std::string versionString();

}  // namespace mh::app
