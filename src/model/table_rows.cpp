#include "model/table_rows.h"

namespace kalu {

void ReadFluidRow(ItemReader& in, FluidEntry& row) {
    row.FluidName = in.ReadText();
    row.FluidRho = in.ReadSingle();
    row.FluidCp = in.ReadSingle();
    row.FluidBeta = in.ReadSingle();
    row.FluidLambda = in.ReadSingle();
    row.FluidEta = in.ReadSingle();
    in.SkipItems(1);
}

void WriteFluidRow(ItemWriter& out, const FluidEntry& row) {
    out.Text(row.FluidName).Number(row.FluidRho).Number(row.FluidCp).Number(row.FluidBeta);
    out.Number(row.FluidLambda).Number(row.FluidEta).Zeros(1).EndList();
}

void ReadMaterialRow(ItemReader& in, MaterialEntry& row) {
    row.MaterialName = in.ReadText();
    row.MaterialLam = in.ReadSingle();
    row.MaterialK = in.ReadSingle();
}

void WriteMaterialRow(ItemWriter& out, const MaterialEntry& row) {
    out.Text(row.MaterialName).Number(row.MaterialLam).Number(row.MaterialK).EndList();
}

}  // namespace kalu
