#include "model/item_reader.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/file_bytes.h"
#include "model/file_error.h"
#include "model/text_codec.h"

namespace kalu {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

ItemReader ItemReader::Open(const std::string& path) {
    return ItemReader(DecodeFileText(ReadFileBytes(path, kMaxFileSize)), path);
}

ItemReader::ItemReader(std::string text, std::string path) : text_(std::move(text)), path_(std::move(path)) {}

void ItemReader::Fail(std::string_view reason, ItemField field) const {
    throw FileError(path_, std::string(reason), {itemLine_, field.slot, field.name});
}

bool ItemReader::AtLineEnd() const { return pos_ >= text_.size() || IsLineEnd(text_[pos_]); }

// The end of the text ends its last line too, so a missing line is counted after it.
void ItemReader::ConsumeLineEnd() {
    if (pos_ >= text_.size()) {
        ++line_;
        return;
    }
    if (text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    }
    ++line_;
}

bool ItemReader::OnlyBlanksLeft() const {
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) return false;
    return true;
}

std::string ItemReader::ReadRaw(ItemField field) {
    itemLine_ = line_;
    if (AtEnd()) Fail(Tr(describe::kPastEnd), field);
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;

    std::string item;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        // A quoted text runs to its closing quote but never past the end of its line; what
        // follows the quote up to the next comma is dropped.
        const std::size_t start = ++pos_;
        while (!AtLineEnd() && text_[pos_] != '"') ++pos_;
        item = text_.substr(start, pos_ - start);
        while (!AtLineEnd() && text_[pos_] != ',') ++pos_;
    } else {
        const std::size_t start = pos_;
        while (!AtLineEnd() && text_[pos_] != ',') ++pos_;
        item = std::string(TrimBlanks(std::string_view(text_).substr(start, pos_ - start)));
    }
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    else ConsumeLineEnd();
    return item;
}

std::string ItemReader::ReadText(ItemField field) { return ReadRaw(field); }

void ItemReader::SkipItems(int count, ItemField field) {
    for (int i = 0; i < count; ++i) ReadRaw(field);
}

bool ItemReader::ParseSingle(std::string_view item, Single& value, bool& overflow) {
    overflow = false;
    item = TrimBlanks(item);
    if (item.empty() || item == "#FALSE#") {
        value = 0;
        return true;
    }
    if (item == "#TRUE#") {
        value = -1;
        return true;
    }
    if (item.front() == '+') item.remove_prefix(1);
    // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
    const std::size_t first = item.starts_with('-') ? 1 : 0;
    if (item.size() <= first || !(std::isdigit(static_cast<unsigned char>(item[first])) || item[first] == '.'))
        return false;
    // Straight from the text to the nearest single, so no value is rounded twice.
    Single narrow = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), narrow);
    if (end != item.data() + item.size()) return false;
    if (error == std::errc{}) {
        value = narrow;
        return true;
    }
    // Beyond the range of a single: a tiny value becomes zero or the nearest small value, a huge
    // one is an overflow.
    long double wide = 0;
    const auto wideResult = std::from_chars(item.data(), item.data() + item.size(), wide);
    if (wideResult.ec == std::errc{} && std::fabs(wide) < 1) {
        value = static_cast<Single>(wide);
        return true;
    }
    overflow = true;
    return false;
}

std::pair<std::string, Single> ItemReader::ReadNumber(ItemField field) {
    std::string item = ReadRaw(field);
    Single value = 0;
    bool overflow = false;
    if (!ParseSingle(item, value, overflow)) Fail(Tr(overflow ? describe::kOverflow : describe::kNotANumber), field);
    return {std::move(item), value};
}

Single ItemReader::ReadSingle(ItemField field) { return ReadNumber(field).second; }

Int16 ItemReader::ReadInt16(ItemField field) {
    const auto [item, asSingle] = ReadNumber(field);
    // Round the written number rather than its single, so 32767.4 stays in range. Truth items
    // and empty items do not parse here and keep the value ParseSingle gave them.
    double value = asSingle;
    std::string_view text = TrimBlanks(item);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), value);
    const double rounded = std::nearbyint(value);  // halves to even
    if (rounded < std::numeric_limits<Int16>::min() || rounded > std::numeric_limits<Int16>::max())
        Fail(Tr(describe::kOverflow), field);
    return static_cast<Int16>(rounded);
}

std::string ItemReader::ReadLine(ItemField field) {
    itemLine_ = line_;
    if (AtEnd()) Fail(Tr(describe::kPastEnd), field);
    const std::size_t start = pos_;
    while (!AtLineEnd()) ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    ConsumeLineEnd();
    return line;
}

void ItemReader::SkipLines(int count, ItemField field) {
    for (int i = 0; i < count; ++i) ReadLine(field);
}

}  // namespace kalu
