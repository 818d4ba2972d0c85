// The item reader on any text, read with any sequence of item and line reads: every failure
// must be a FileError naming the place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/file_error.h"
#include "model/item_reader.h"
#include "model/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the reads, the rest is the file.
    const std::size_t scriptSize = size < 8 ? size : 8;
    const std::string script(reinterpret_cast<const char*>(data), scriptSize);
    const std::string bytes(reinterpret_cast<const char*>(data) + scriptSize, size - scriptSize);
    kalu::ItemReader reader(kalu::DecodeFileText(bytes), "fuzz.txt");
    try {
        for (std::size_t step = 0; step < 4096 && !reader.AtEnd(); ++step) {
            switch (script.empty() ? 0 : static_cast<unsigned char>(script[step % script.size()]) % 6) {
                case 0: reader.ReadText(); break;
                case 1: reader.ReadSingle(); break;
                case 2: reader.ReadInt16(); break;
                case 3: reader.ReadLine(); break;
                case 4: reader.SkipItems(2); break;
                default: (void)reader.OnlyBlanksLeft(); reader.ReadFlag(); break;
            }
        }
    } catch (const kalu::FileError& error) {
        if (error.path() != "fuzz.txt" || error.description().empty()) __builtin_trap();
    }
    return 0;
}
