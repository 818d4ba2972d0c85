#include "model/table_rows.h"

#include "model/texts.h"

namespace kalu {

// A failure names the column as the help text lists them.
void ReadFluidRow(ItemReader& in, FluidEntry& row) {
    row.FluidName = in.ReadText({.name = "Name"});
    row.FluidRho = in.ReadSingle({.name = ToTranslate("Dichte")});
    row.FluidCp = in.ReadSingle({.name = "cp"});
    row.FluidBeta = in.ReadSingle({.name = "Beta"});
    row.FluidLambda = in.ReadSingle({.name = "Lambda"});
    row.FluidEta = in.ReadSingle({.name = "Eta"});
    in.SkipItems(1);
}

void WriteFluidRow(ItemWriter& out, const FluidEntry& row) {
    out.Text(row.FluidName).Number(row.FluidRho).Number(row.FluidCp).Number(row.FluidBeta);
    out.Number(row.FluidLambda).Number(row.FluidEta).Zeros(1).EndList();
}

void ReadMaterialRow(ItemReader& in, MaterialEntry& row) {
    row.MaterialName = in.ReadText({.name = "Name"});
    row.MaterialLam = in.ReadSingle({.name = ToTranslate("Wärmeleitfähigkeit")});
    row.MaterialK = in.ReadSingle({.name = ToTranslate("Rauigkeit")});
}

void WriteMaterialRow(ItemWriter& out, const MaterialEntry& row) {
    out.Text(row.MaterialName).Number(row.MaterialLam).Number(row.MaterialK).EndList();
}

}  // namespace kalu
