/*
 * Records a file's identity, size, modification time and content hash, and later tells whether the
 * file on disk still matches that record. ChangeOnDisk compares the cheap stat fields first. It
 * reads and hashes the file only when those fields differ but the size is the same, so a touched
 * file with equal bytes counts as unchanged.
 */
#include "model/disk_state.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "model/file_bytes.h"
#include "model/file_error.h"

namespace kalu {

namespace {

std::size_t HashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

bool SameFileAndTime(const DiskState& known, const struct stat& info) {
    return known.device == info.st_dev && known.inode == info.st_ino && known.size == info.st_size &&
           known.modifiedSeconds == info.st_mtim.tv_sec && known.modifiedNanoseconds == info.st_mtim.tv_nsec;
}

}  // namespace

DiskState StateOf(const struct stat& info, std::string_view bytes) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec), HashOf(bytes)};
}

DiskChange ChangeOnDisk(const DiskState& known, const std::string& path) {
    struct stat info {};
    // Only a missing file (ENOENT) is Deleted; any other stat failure, such as a denied
    // permission, counts as Changed.
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? DiskChange::Deleted : DiskChange::Changed;
    if (SameFileAndTime(known, info)) return DiskChange::None;
    // A non-regular file or a different size cannot hold the same bytes, so it is Changed without
    // reading.
    if (!S_ISREG(info.st_mode) || info.st_size != known.size) return DiskChange::Changed;
    try {
        return HashOf(ReadFileBytes(path, static_cast<std::size_t>(known.size))) == known.contentHash
                   ? DiskChange::None
                   : DiskChange::Changed;
    } catch (const FileError&) {
        // A file that cannot be read now is treated as changed rather than as unchanged.
        return DiskChange::Changed;
    }
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    // When equivalent reports an error, for example because a path does not exist, only identical
    // spellings count as the same file.
    return error ? a == b : same;
}

}  // namespace kalu
