#pragma once

#include <optional>
#include <string>

#include "model/project.h"
#include "model/project_lock.h"

namespace kalu::cli {

// The message that refuses --write over the project file just read when another program has
// changed or removed it since; nothing when the save may go ahead.
std::optional<std::string> RefuseLostUpdate(const Project& project, const std::string& target);

// The warning printed when --write goes over a project that a running KALU-32 holds open.
std::string LockedTargetWarning(const std::string& target, const LockHolder& holder);

}  // namespace kalu::cli
