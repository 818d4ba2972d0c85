#pragma once

#include <optional>
#include <string>

#include "model/file_bytes.h"
#include "model/file_error.h"
#include "model/project.h"

namespace kalu {

// A project file: a header of 260 lines (tables, project lines, status and count) and one block
// of 19 lines per saved slot.
inline constexpr int kHeaderLines = 260;
inline constexpr int kBlockLines = 19;

// Writes the whole project to path as SaveFileBytes does; on success `written` (when given) takes
// the state of the new file.
std::optional<FileError> WriteProject(const Project& project, const std::string& path, DiskState* written = nullptr);

// Reads the file named by project.file.OpenPath into the project, which the caller has cleared.
// The tables are kept instead of read when KeepFluids / KeepMaterials are set. On success the
// project takes the path, name and state of the file, recounts its summary and is unmodified; on
// failure what was read so far stays and nothing else changes.
std::optional<FileError> ReadProject(Project& project, FileKinds kinds = FileKinds::RegularOnly);

// The main window's status line after a successful read.
std::string OpenedStatusLine(const Project& project);

}  // namespace kalu
