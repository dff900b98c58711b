// Every about box of the suite, the converter's too, ends on the one
// contact line of the suite, shown whole at the font of the line above it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <set>
#include <string>

#include "shell/core/contact.h"
#include "support.h"
#include "tests/qt/all_programs.h"
#ifdef SUITE_HAS_CONVERTER
#include "conversion/qt/converter_window.h"
#endif

namespace {

// The visible labels of an about box, top to bottom.
std::vector<const QLabel*> linesOf(const QWidget* box)
{
    std::vector<const QLabel*> lines;
    for (const QLabel* l : box->findChildren<QLabel*>())
        if (l->isVisibleTo(box)) lines.push_back(l);
    std::sort(lines.begin(), lines.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    return lines;
}

// What is wrong with the last line of an about box, or "" when it is the
// contact line, whole and at the font of "please contact" above it.
std::string contactProblem(const QWidget* box)
{
    const auto lines = linesOf(box);
    if (lines.size() < 2) return "fewer than two lines";
    const QLabel* contact = lines.back();
    const QLabel* heading = lines[lines.size() - 2];
    const std::string text = contact->text().toStdString();
    if (text.empty() || text != shell::kContactLine) return "last line reads \"" + text + "\"";
    if (heading->text() != "please contact") return "the line above reads \"" + heading->text().toStdString() + "\"";
    if (contact->font() != heading->font()) return "contact line shrunk to " + contact->font().toString().toStdString();
    const int need = QFontMetrics(contact->font()).horizontalAdvance(contact->text());
    const int room = contact->contentsRect().width();
    if (need > room) return "contact line needs " + std::to_string(need) + " px, has " + std::to_string(room);
    return {};
}

}  // namespace

TEST(AboutBoxes, EveryAboutBoxEndsOnTheSuiteContactLine)
{
    const std::set<std::string> withoutAboutBox = {"Tamsolt", "Brassik", "Dorvane"};
    ASSERT_FALSE(qttest::allPrograms().empty());
    for (const auto& maker : qttest::allPrograms()) {
        qttest::TestUi ui;
        auto program = maker.make(ui);
        program->start();
        const auto forms = program->definedForms();
        const bool hasHelp = std::find(forms.begin(), forms.end(), "Help") != forms.end();
        EXPECT_EQ(hasHelp, !withoutAboutBox.contains(maker.name)) << maker.name;
        if (hasHelp) {
            program->show("Help");
            const QWidget* box = ui.view("Help");
            ASSERT_NE(box, nullptr) << maker.name;
            EXPECT_EQ(contactProblem(box), "") << maker.name;
        }
        ui.shutdown();
    }
}

#ifdef SUITE_HAS_CONVERTER
TEST(AboutBoxes, ConverterAboutBoxEndsOnTheSuiteContactLine)
{
    conversion::ConverterWindow window(conversion::NumberLocale{});
    window.show();
    auto* help = qobject_cast<QPushButton*>(window.widget("Command1"));
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_NE(window.aboutBox(), nullptr);
    EXPECT_EQ(contactProblem(window.aboutBox()), "");
    window.close();
}
#endif
