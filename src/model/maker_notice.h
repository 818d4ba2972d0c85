#pragma once

#include "model/texts.h"

namespace kalu {

// Wording of the maker's notice on the main window and under printed help texts.
inline constexpr const char* kMakerNoticeHeading = ToTranslate("Hersteller");
inline constexpr const char* kMakerNotice = "© vaskotec";

}  // namespace kalu
