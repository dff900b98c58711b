// The standard-orifice step every sizing form ends with, on a bare form:
// the letter, the area text of the column and the flow the orifice passes.
#include <gtest/gtest.h>

#include "relief_valve/forms.h"
#include "shell/core/program.h"

using namespace shell;
namespace rv = correlations;

namespace {

// Builds a program with a single form F that has the five boxes the orifice step needs. The mass
// flow is fixed at 1000, so each expected flow is 1000 times the chosen area over the required
// area.
struct OrificeChoice : ::testing::Test {
    ScriptUi ui;
    Program program{"Quenrid", ui};
    Form* form = nullptr;
    void SetUp() override
    {
        // The factory is defined before form("F") is asked for at the end of SetUp. All the
        // controls share the same geometry, which plays no part in the choice.
        program.define("F", [](Program& p) {
            FormSpec s{"F", "F"};
            s.controls = {textBox("massflow", "1000", 0, 0, 100, 100), textBox("area", "", 0, 0, 100, 100),
                          label("letter", "", 0, 0, 100, 100), textBox("actarea", "", 0, 0, 100, 100),
                          textBox("maxflow", "", 0, 0, 100, 100)};
            return std::make_unique<Form>(p, std::move(s));
        });
        form = &program.form("F");
    }
};

}  // namespace

TEST_F(OrificeChoice, SmallestOrificeThatCoversTheArea)
{
    struct Case {
        const char* area;
        rv::OrificeColumn column;
        const char* letter;
        const char* areaText;
        const char* flow;  // 1000 x chosen / required
    };
    // Row two shows that the bound is inclusive: 0.11 equals the D area, so D is kept and the flow
    // stays 1000. In the last row, 1000 x 3110.96 / 3000 = 1036.98666666667, and it is shown with
    // all its digits.
    const Case cases[] = {
        {"0.1", rv::OrificeColumn::EffectiveIn2, "D Orifice", "0.11", "1100"},
        {"0.11", rv::OrificeColumn::EffectiveIn2, "D Orifice", "0.11", "1000"},
        {"0.2", rv::OrificeColumn::ActualIn2, "E Orifice", "0.225", "1125"},
        {"100", rv::OrificeColumn::EffectiveMm2, "E Orifice", "126.46", "1264.6"},
        {"3000", rv::OrificeColumn::ActualMm2, "N Orifice", "3110.96", "1036.98666666667"},
    };
    for (const auto& c : cases) {
        form->setText("area", c.area);
        relief_valve::chooseOrifice(*form, "area", c.column, "letter", "actarea", "maxflow");
        EXPECT_EQ(form->text("letter"), c.letter) << c.area;
        EXPECT_EQ(form->text("actarea"), c.areaText) << c.area;
        EXPECT_EQ(form->text("maxflow"), c.flow) << c.area;
    }
}

// Without the last argument the letter box gets the default words. With it, that text replaces the
// letter. Both other boxes read N/A either way.
TEST_F(OrificeChoice, PastTheLargestOrificeTheFormsOwnWords)
{
    form->setText("area", "26.01");
    relief_valve::chooseOrifice(*form, "area", rv::OrificeColumn::EffectiveIn2, "letter", "actarea", "maxflow");
    EXPECT_EQ(form->text("letter"), "Orifice exceeds T");
    EXPECT_EQ(form->text("actarea"), "N/A");
    EXPECT_EQ(form->text("maxflow"), "N/A");

    form->setText("area", "20000");
    relief_valve::chooseOrifice(*form, "area", rv::OrificeColumn::ActualMm2, "letter", "actarea", "maxflow",
                                "Orifice exceeds T.  Recalculate using smaller contingency");
    EXPECT_EQ(form->text("letter"), "Orifice exceeds T.  Recalculate using smaller contingency");
    EXPECT_EQ(form->text("actarea"), "N/A");
    EXPECT_EQ(form->text("maxflow"), "N/A");
}
