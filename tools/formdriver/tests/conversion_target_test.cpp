// The converter as the headless driver sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/formdriver/conversion_target.h"

namespace {

// Searches the dump line by line. A missing key records a non-fatal test failure and returns "",
// so the test goes on to its next check.
std::string value(const driver::Target& t, const std::string& key)
{
    for (const auto& [k, v] : t.dump())
        if (k == key)
            return v;
    ADD_FAILURE() << "no " << key;
    return {};
}

// Picks Option1, then a unit in each list, then types 1. Text2 holds the result, and Label3 and
// Label4 show the picked units.
TEST(DriverTarget, ConvertsAsTheWindowDoes)
{
    auto t = makeConversionTarget();
    t->click("Form1", "Option1");
    t->set("Form1", "List1", "cm/s^2");
    t->set("Form1", "List2", "ft/s^2");
    t->set("Form1", "Text1", "1");
    EXPECT_EQ(value(*t, "Form1.Text2"), "0.0328083989501312");
    EXPECT_EQ(value(*t, "Form1.Label3"), "cm/s^2");
    EXPECT_EQ(value(*t, "Form1.Label4"), "ft/s^2");
    EXPECT_EQ(value(*t, "Form1.List1"), "cm/s^2");
    EXPECT_EQ(value(*t, "Form1.List2"), "ft/s^2");
    EXPECT_EQ(value(*t, "Form1.Option1"), "Acceleration");
    EXPECT_EQ(value(*t, "Form1.Option1.checked"), "1");
    EXPECT_EQ(value(*t, "Form1.Option2.checked"), "0");
    EXPECT_TRUE(t->messages().empty());

    t->setChecked("Form1", "Option2", true);  // Angle: lists rebuilt, captions kept
    EXPECT_EQ(value(*t, "Form1.List1"), "");
    EXPECT_EQ(value(*t, "Form1.Label3"), "cm/s^2");
    EXPECT_EQ(value(*t, "Form1.Option2.checked"), "1");
    EXPECT_EQ(value(*t, "Form1.Option1.checked"), "0");
    // Picking new units alone leaves Text2 at its earlier result. Only a changed Text1 text
    // recomputes it, as the next three checks show.
    t->set("Form1", "List1", "minute");
    t->set("Form1", "List2", "revolution");
    EXPECT_EQ(value(*t, "Form1.Text2"), "0.0328083989501312");
    t->set("Form1", "Text1", "1");  // same text: no change
    EXPECT_EQ(value(*t, "Form1.Text2"), "0.0328083989501312");
    // "1.0" differs from "1" as text, so the edit counts as a change and Text2 is recomputed with
    // the new units.
    t->set("Form1", "Text1", "1.0");
    EXPECT_EQ(value(*t, "Form1.Text2"), "4.62962962962963E-05");
}

// Checks that the dump follows the model's control table, with each option's ".checked" line right
// after its text. 23 options × 2 + 22 other controls gives 68 pairs.
TEST(DriverTarget, DumpInTableOrder)
{
    auto t = makeConversionTarget();
    const auto dump = t->dump();
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(dump.front(), (std::pair<std::string, std::string>{"Form1.Command1", "Help"}));
    EXPECT_EQ(dump[1], (std::pair<std::string, std::string>{"Form1.Frame1", "Sub Gropus"}));
    EXPECT_EQ(dump[2], (std::pair<std::string, std::string>{"Form1.Option1", "Acceleration"}));
    EXPECT_EQ(dump[3], (std::pair<std::string, std::string>{"Form1.Option1.checked", "0"}));
    EXPECT_EQ(dump.back(),
              (std::pair<std::string, std::string>{
                  "Form1.Label8", "3.  Enter the value in the Input Value text box, output values will be calculated automatically."}));
    // 23 options with their checked lines and 22 other controls
    EXPECT_EQ(dump.size(), 23u * 2 + 22);
    const auto text1 = std::find_if(dump.begin(), dump.end(), [](auto& p) { return p.first == "Form1.Text1"; });
    const auto text3 = std::find_if(dump.begin(), dump.end(), [](auto& p) { return p.first == "Form1.Text3"; });
    const auto text2 = std::find_if(dump.begin(), dump.end(), [](auto& p) { return p.first == "Form1.Text2"; });
    // In table order Text3 comes between Text1 and Text2.
    EXPECT_LT(text1, text3);
    EXPECT_LT(text3, text2);
}

// Setting Label3 and Label4 writes the unit captions directly, and the conversion of 90 uses them.
TEST(DriverTarget, LabelsAndHelp)
{
    auto t = makeConversionTarget();
    t->set("Form1", "Label3", "degree");
    t->set("Form1", "Label4", "grad");
    t->set("Form1", "Text1", "90");
    EXPECT_EQ(value(*t, "Form1.Text2"), "100");
    t->set("Form1", "List1", "degree");  // empty list: no such entry, nothing happens
    EXPECT_EQ(value(*t, "Form1.Label3"), "degree");
    // The "Help.*" lines appear in the dump only after this click creates the about box.
    t->click("Form1", "Command1");
    EXPECT_EQ(value(*t, "Help.Label1"), "Conversion");
    EXPECT_EQ(value(*t, "Help.Label2"), "Version 5.01");
    // An empty input gives "0" in Text2.
    t->set("Form1", "Text1", "");
    EXPECT_EQ(value(*t, "Form1.Text2"), "0");
}

}  // namespace
