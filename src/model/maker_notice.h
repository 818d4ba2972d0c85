#pragma once

namespace kalu {

// Wording of the maker's notice on the main window and under printed help texts.
inline constexpr const char* kMakerNoticeHeading = "Hersteller";
inline constexpr const char* kMakerNotice = "© vaskotec";

}  // namespace kalu
