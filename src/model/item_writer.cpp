#include "model/item_writer.h"

#include "model/file_save.h"
#include "model/number_format.h"
#include "model/text_codec.h"

namespace kalu {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A line break inside a text would split its line and shift every line after it.
char WithoutLineBreak(char c) { return (c == '\r' || c == '\n') ? ' ' : c; }

}  // namespace

ItemWriter& ItemWriter::Item(std::string_view rendered) {
    if (listOpen_) text_ += ',';
    text_ += rendered;
    listOpen_ = true;
    return *this;
}

ItemWriter& ItemWriter::Text(std::string_view text) {
    // A double quote would end the item early and shift everything after it when read back.
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? '\'' : WithoutLineBreak(c);
    quoted += '"';
    return Item(quoted);
}

ItemWriter& ItemWriter::Number(Single value) { return Item(FileNumberText(value)); }

ItemWriter& ItemWriter::Integer(Int16 value) { return Item(std::to_string(value)); }

ItemWriter& ItemWriter::Truth(Flag value) { return Item(value != kFalse ? "#TRUE#" : "#FALSE#"); }

ItemWriter& ItemWriter::Zeros(int count) {
    for (int i = 0; i < count; ++i) Item("0");
    return *this;
}

ItemWriter& ItemWriter::EndList() {
    text_ += kLineEnd;
    listOpen_ = false;
    return *this;
}

ItemWriter& ItemWriter::Line(std::string_view text) {
    for (char c : text) text_ += WithoutLineBreak(c);
    text_ += kLineEnd;
    return *this;
}

DiskState ItemWriter::Save(const std::string& path) const { return SaveFileBytes(path, EncodeFileText(text_)); }

}  // namespace kalu
