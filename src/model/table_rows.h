#pragma once

#include "model/item_reader.h"
#include "model/item_writer.h"
#include "model/project.h"

namespace kalu {

// One row of the fluid or material table, as the table files and the project file hold it:
// name, five numbers and a reserved 0 for a fluid; name and two numbers for a material.
void ReadFluidRow(ItemReader& in, FluidEntry& row);
void WriteFluidRow(ItemWriter& out, const FluidEntry& row);
void ReadMaterialRow(ItemReader& in, MaterialEntry& row);
void WriteMaterialRow(ItemWriter& out, const MaterialEntry& row);

}  // namespace kalu
