// `Heattransfer`: the overall heat-transfer resistance between the gas in a
// line and its surroundings (inside film, pipe wall, coating, environment),
// handed back to the gas-line form `Form3`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace hydraulics {

// One entry of a conductivity table: SI W/(m C) and English Btu/(h ft F),
// written into the box as these texts.
struct Conductivity {
    std::string_view name;
    std::string_view si;
    std::string_view eng;
};

class HeatTransferDialog : public shell::Form {
public:
    explicit HeatTransferDialog(shell::Program& program);

    static shell::FormSpec spec();
    static const std::vector<Conductivity>& pipeMaterials();
    static const std::vector<Conductivity>& insulations();
    static const std::vector<Conductivity>& soils();

    void load();
    void calculate();
    void pickPipe();
    void pickInsulation();
    void pickInstallation();
    void pickSoil();
    void ok();

private:
    // Combo and Get pipe ID/OD test the pipe-ID unit; Calculate the mass-flow unit.
    bool siDiameter() const { return text("Label15") == "mm"; }
    bool siFlow() const { return text("Label30") == "kg/h"; }
    // The conductivity of the combo's text, "0" when it matches no entry.
    std::string lookUp(const std::vector<Conductivity>& table, std::string_view choice) const;
};

std::unique_ptr<shell::Form> makeHeatTransferDialog(shell::Program& program);

}  // namespace hydraulics
