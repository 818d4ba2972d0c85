#include "model/program_version.h"

namespace kalu {

const char* ProgramVersion() { return KALU_VERSION; }

}  // namespace kalu
