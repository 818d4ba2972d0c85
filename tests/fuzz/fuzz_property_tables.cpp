// The fluid and material tables, whatever they hold. The input is split at its first NUL byte:
// before it the fluid table, after it the material table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_files.h"
#include "model/project.h"
#include "model/startup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    kalu::fuzz::WriteScratchFile(kalu::kFluidTableFile, input.substr(0, split));
    kalu::fuzz::WriteScratchFile(kalu::kMaterialTableFile, split == std::string::npos ? std::string() : input.substr(split + 1));
    kalu::Project project;
    if (auto failure = kalu::ReadPropertyTables(project, kalu::fuzz::ScratchDirectory()))
        if (failure->Message(kalu::kStartupOpenFailure).empty()) __builtin_trap();
    return 0;
}
