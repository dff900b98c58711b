// Form4: rating of a bare-tube shell-and-tube exchanger, one shell pass,
// the tube-side fluid in N_p passes; and its reference windows.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/form.h"

namespace exchanger {

class ShellTubeForm : public shell::Form {
public:
    explicit ShellTubeForm(shell::Program& program);

    static shell::FormSpec spec();
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void fluidType(bool tubeSide);

private:
    struct Fluid;  // the single property values of one side
    struct TubeResult;
    void convertInputs(bool toSi);
    bool rate();
    Fluid fluid(bool tubeSide);
    TubeResult tubeSide(const Fluid& p);
    void shellSide(const Fluid& p, shell::Num totalLength, shell::Num lengthCount);
};

// The main window's way to the form: show it, hide the introduction.
void showShellAndTube(shell::Program& program);

std::unique_ptr<shell::Form> makeSquarePitchTable(shell::Program& program);      // TubeCount
std::unique_ptr<shell::Form> makeTriangularPitchTable(shell::Program& program);  // TriPitch
std::unique_ptr<shell::Form> makeFinsPicture(shell::Program& program);           // Fins

}  // namespace exchanger
