#pragma once

#include <string>
#include <string_view>

#include "model/disk_state.h"
#include "model/types.h"

namespace kalu {

// Builds a sequential text file in memory: item lists (items separated by commas, texts in
// double quotes, numbers with a period, truth values as #TRUE#/#FALSE#) and whole lines, each
// ended by CR LF. Save() writes it in one piece.
class ItemWriter {
public:
    ItemWriter& Text(std::string_view text);
    ItemWriter& Number(Single value);
    ItemWriter& Integer(Int16 value);
    ItemWriter& Truth(Flag value);
    // `count` reserved items, each written as 0.
    ItemWriter& Zeros(int count);
    // Ends the current item list.
    ItemWriter& EndList();

    // A whole line, unchanged.
    ItemWriter& Line(std::string_view text);

    const std::string& text() const { return text_; }

    // Encodes the text and saves it as the file at path (see SaveFileBytes); gives the state of
    // the written file, throws FileError.
    DiskState Save(const std::string& path) const;

private:
    ItemWriter& Item(std::string_view rendered);

    std::string text_;
    bool listOpen_ = false;
};

}  // namespace kalu
