#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/types.h"

namespace kalu {

// Reads the system's sequential text files: item lists (items end at a comma or a line end,
// quoted texts may hold commas, numbers use a period) and whole lines. Every failure is thrown
// as a FileError naming the file and the line.
class ItemReader {
public:
    // Files larger than this are refused rather than read.
    static constexpr std::size_t kMaxFileSize = 64u * 1024u * 1024u;

    // Reads and decodes the whole file.
    static ItemReader Open(const std::string& path);

    ItemReader(std::string text, std::string path);

    std::string ReadText();
    Single ReadSingle();
    Int16 ReadInt16();
    Flag ReadFlag() { return ReadInt16(); }
    void SkipItems(int count);

    // The rest of the current line, unchanged.
    std::string ReadLine();
    void SkipLines(int count);

    bool AtEnd() const { return pos_ >= text_.size(); }
    // True when nothing but blanks and line ends is left.
    bool OnlyBlanksLeft() const;

    const std::string& path() const { return path_; }

    // Throws a FileError naming the file and the current line.
    [[noreturn]] void Fail(const std::string& description) const;

    // Converts one number item the way the reader does; nothing when it is not a number.
    static bool ParseSingle(std::string_view item, Single& value, bool& overflow);

private:
    std::string ReadRaw();
    void ConsumeLineEnd();
    bool AtLineEnd() const;

    std::string text_;
    std::string path_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int itemLine_ = 1;  // line where the last item or line began
};

}  // namespace kalu
