#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "model/types.h"

namespace kalu {

// The field an item or a line is read into, which a failure names: the heat exchanger's slot (0
// outside a slot's record) and the field's name ("" for none).
struct ItemField {
    int slot = 0;
    const char* name = "";
};

// Reads the system's sequential text files: item lists (items end at a comma or a line end,
// quoted texts may hold commas, numbers use a period) and whole lines. Every failure is thrown
// as a FileError naming the file, the line and the field when the caller names one.
class ItemReader {
public:
    // Files larger than this are refused rather than read.
    static constexpr std::size_t kMaxFileSize = 64u * 1024u * 1024u;

    // Reads and decodes the whole file.
    static ItemReader Open(const std::string& path);

    ItemReader(std::string text, std::string path);

    std::string ReadText(ItemField field = {});
    Single ReadSingle(ItemField field = {});
    Int16 ReadInt16(ItemField field = {});
    Flag ReadFlag(ItemField field = {}) { return ReadInt16(field); }
    void SkipItems(int count, ItemField field = {});

    // The rest of the current line, unchanged.
    std::string ReadLine(ItemField field = {});
    void SkipLines(int count, ItemField field = {});

    bool AtEnd() const { return pos_ >= text_.size(); }
    // True when nothing but blanks and line ends is left.
    bool OnlyBlanksLeft() const;

    const std::string& path() const { return path_; }

    // Throws a FileError naming the file, the current line and the field; `reason` in the
    // language in use.
    [[noreturn]] void Fail(std::string_view reason, ItemField field = {}) const;

    // Converts one number item the way the reader does; nothing when it is not a number.
    static bool ParseSingle(std::string_view item, Single& value, bool& overflow);

private:
    std::string ReadRaw(ItemField field);
    // The next item's text and the single it reads as; a failure names why it reads as none.
    std::pair<std::string, Single> ReadNumber(ItemField field);
    void ConsumeLineEnd();
    bool AtLineEnd() const;

    std::string text_;
    std::string path_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int itemLine_ = 1;  // line where the last item or line began
};

}  // namespace kalu
