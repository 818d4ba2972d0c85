#pragma once

#include <string>
#include <string_view>

namespace kalu {

// Writes bytes to a new file beside path and puts it in place of path only after everything was
// written and flushed to disk. On any failure the old file stays as it was, the new one is
// removed, and a FileError naming path is thrown.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// A process that writes past its file-size limit is ended by SIGXFSZ unless it ignores it, and
// would leave the half-written new file behind. Each program calls this once at start, so such a
// save fails with "Datei zu groß" like any other failed save.
void ReportFileSizeLimitAsError();

}  // namespace kalu
