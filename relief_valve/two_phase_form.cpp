/*
 * Shared behaviour of the two omega-method forms. On load the constructor fills the valve-type and
 * rupture-disk lists, then wires every button and menu click to the unit switch, data-file open
 * and save, print, clear, the return to the intro, and the derived form's calculate. askKb asks
 * for the manufacturer's back-pressure factor and keeps both the typed text and its number. print
 * passes the derived form's reportRows to the report printer under the Label1 title.
 */
#include "relief_valve/two_phase_form.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;

std::string KbFactor::display() const
{
    // A boxed factor is rounded from the typed text, because its value is failed when the text is
    // not a number; a computed factor is rounded from its value.
    return fromBox ? formatResultText(typed, "0.000") : formatResult(value, "0.000");
}

void appendTwoPhaseButtons(std::vector<ControlSpec>& controls)
{
    append(controls, {
                         button("calculate", "Calculate", 6000, 120, 1095, 375),
                         button("cancel", "Cancel", 7200, 120, 975, 375),
                         button("clear", "Clear", 8280, 120, 975, 375),
                         button("Command1", "Orifice Size", 9360, 120, 1215, 375),
                     });
}

TwoPhaseForm::TwoPhaseForm(Program& program, FormSpec spec, const DataFileLayout& layout,
                           const std::vector<UnitCaption>& units)
    : Form(program, std::move(spec)), layout_(layout)
{
    onLoad([this] {
        for (const char* item : {"Conventional", "Balanced Bellow", "Pilot Operated"}) addItem("Combo2", item);
        for (const char* item : {"Yes", "No"}) addItem("Combo4", item);
    });
    // Only choosing a list entry reaches the mirror labels; typing does not.
    onClick("Combo2", [this] { setText("Label35", text("Combo2")); });
    onClick("Combo4", [this] { setText("Label37", text("Combo4")); });
    // The handlers capture a pointer to the static caption table rather than the reference
    // parameter, so they stay valid after the constructor returns.
    const std::vector<UnitCaption>* table = &units;  // a static table of the form
    onClick("CSIUnit", [this, table] { applyUnitSystem(*this, *table, true); });
    onClick("CEngUnit", [this, table] { applyUnitSystem(*this, *table, false); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToIntro(*this); });
    onClick("Command1", [this] { this->program().show("Orifice"); });
    onClick("COpen", [this] { openDataFile(*this, layout_); });
    onClick("CSave", [this] { saveDataFile(*this, layout_); });
    onClick("CPrint", [this] { print(); });
    onClick("calculate", [this] { calculate(); });
}

// fromBox is set before the answer is read, so display rounds whatever was typed even when
// boxValue cannot make a number of it.
KbFactor TwoPhaseForm::askKb()
{
    KbFactor kb;
    kb.fromBox = true;
    kb.typed = program().ui().inputBox(rv::kKbPrompt, rv::kKbBox.title, rv::kKbBox.defaultText, rv::kKbBoxX,
                                       rv::kKbBoxY);
    kb.value = boxValue(kb.typed);
    return kb;
}

void TwoPhaseForm::print()
{
    printReport(*this, reportStyle(), titleLine(30, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

}  // namespace relief_valve
