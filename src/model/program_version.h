#pragma once

namespace kalu {

// The version of this build, the one of the newest entry in debian/changelog: "0.1.0".
const char* ProgramVersion();

}  // namespace kalu
