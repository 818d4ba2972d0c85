#pragma once

#include <string>
#include <string_view>

#include "model/disk_state.h"

namespace kalu {

// Saves bytes as the file at path and gives the state of the written file.
// - Normally the bytes go into a new file beside the target, which takes the target's place
//   only after everything was written and flushed to disk: on any failure the old file stays as
//   it was and the new one is removed.
// - A symbolic link is followed to the file it names, which is written (created if need be);
//   the link stays.
// - A target the user may not write (for root: one without any write bit), or that is not a
//   plain file, is refused.
// - A writable file in a folder where no new file can be made is written in place (see
//   file_save.cpp).
// Every failure throws a FileError naming path.
DiskState SaveFileBytes(const std::string& path, std::string_view bytes);

// A process that writes past its file-size limit is ended by SIGXFSZ unless it ignores it, and
// would leave the half-written new file behind. Each program calls this once at start, so such a
// save fails with "Datei zu groß" like any other failed save.
void ReportFileSizeLimitAsError();

}  // namespace kalu
