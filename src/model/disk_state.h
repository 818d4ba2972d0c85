#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace kalu {

// A file as the program last read or wrote it: which file it was, its size and modification
// time, and a hash of its bytes.
struct DiskState {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::size_t contentHash = 0;

    bool operator==(const DiskState&) const = default;
};

DiskState StateOf(const struct stat& info, std::string_view bytes);

enum class DiskChange { None, Changed, Deleted };

// How the file at path differs from what the program knows of it. A file that was only touched
// or written again with the same bytes (by a backup or sync tool) counts as unchanged: saving
// over it loses nothing.
DiskChange ChangeOnDisk(const DiskState& known, const std::string& path);

// Whether two paths name the same file; a path to a file that is not there names only itself.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace kalu
