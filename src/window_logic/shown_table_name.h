#pragma once

#include <string>
#include <string_view>

namespace kalu::logic {

// The name of a fluid or material table row as the windows show it: in German the name itself,
// in English the name with the German words of the bundled tables put in English ("Wasser  20°C"
// -> "Water  20°C", "Propylenglykol 30%  automatisch" -> "Propylene glycol 30%  automatic",
// "Stahl verzinkt" -> "Galvanised steel"), blanks, figures and other words as they are. The name
// stored in the table and the project stays German; only what is shown changes.
std::string ShownTableName(std::string_view name);

}  // namespace kalu::logic
