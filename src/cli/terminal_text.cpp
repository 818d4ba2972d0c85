#include "cli/terminal_text.h"

#include <cstdio>

#include "model/text_codec.h"

namespace kalu::cli {

namespace {

std::string Escaped(const char* form, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// C1 controls U+0080 to U+009F: in UTF-8 0xC2 followed by 0x80 to 0x9F.
bool IsC1(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string ForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += Escaped("\\x%02X", byte);
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(byte);
        if (length == 0 || i + length > text.size() || !IsValidUtf8(text.substr(i, length))) {
            out += Escaped("\\x%02X", byte);
            ++i;
            continue;
        }
        if (IsC1(text, i))
            out += Escaped("\\u%04X", static_cast<unsigned char>(text[i + 1]));
        else
            out.append(text, i, length);
        i += length;
    }
    return out;
}

std::string JsonForTerminal(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '\x7F') {
            out += "\\u007f";
        } else if (IsC1(json, i)) {
            out += Escaped("\\u%04x", static_cast<unsigned char>(json[i + 1]));
            ++i;
        } else {
            out += json[i];
        }
    }
    return out;
}

}  // namespace kalu::cli
