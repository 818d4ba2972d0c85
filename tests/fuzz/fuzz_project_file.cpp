// A project file, whatever it holds: read or refused with a message. What was read is then
// calculated slot by slot, and saving it twice over gives the same file both times.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/ncalc.h"
#include "fuzz_files.h"
#include "model/file_bytes.h"
#include "model/project.h"
#include "model/project_file.h"

namespace {

std::string SavedBytes(const kalu::Project& project, const std::string& name) {
    const std::string path = kalu::fuzz::ScratchDirectory() + "/" + name;
    if (kalu::WriteProject(project, path)) __builtin_trap();
    return kalu::ReadFileBytes(path, 1u << 26);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kalu::Project project;
    project.file.OpenPath = kalu::fuzz::WriteScratchFile("fuzz.dr", data, size);
    if (auto failure = kalu::ReadProject(project)) {
        if (failure->Message(kalu::kProjectOpenFailure).empty()) __builtin_trap();
        return 0;
    }
    const std::string first = SavedBytes(project, "first.dr");
    kalu::Project again;
    again.file.OpenPath = kalu::fuzz::ScratchDirectory() + "/first.dr";
    if (kalu::ReadProject(again)) __builtin_trap();
    if (SavedBytes(again, "second.dr") != first) __builtin_trap();

    for (kalu::Int16 slot = 1; slot <= kalu::kMaxSlot; ++slot) (void)kalu::Ncalc(project, slot);
    return 0;
}
