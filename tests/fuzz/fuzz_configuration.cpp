// The configuration file, whatever it holds: read or refused with a message, never more.
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "model/project.h"
#include "model/startup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kalu::fuzz::WriteScratchFile(kalu::kConfigurationFile, data, size);
    kalu::Project project;
    if (auto failure = kalu::ReadConfiguration(project, kalu::fuzz::ScratchDirectory()))
        if (failure->Message(kalu::kStartupOpenFailure).empty()) __builtin_trap();
    return 0;
}
