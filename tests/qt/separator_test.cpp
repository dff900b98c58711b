// The separator program on the real windows: its start-up.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "support.h"

// Declared here and defined by the separator program linked into this test.
std::unique_ptr<shell::Program> makeSeparatorProgram(shell::Ui& ui);

namespace {

// Starts the separator program on real windows with the main frame active. TearDown closes the
// windows before the program is destroyed.
struct Separator : ::testing::Test {
    qttest::TestUi ui;
    std::unique_ptr<shell::Program> program;
    void SetUp() override
    {
        program = makeSeparatorProgram(ui);
        program->start();
        QApplication::setActiveWindow(ui.mainFrame());
    }
    void TearDown() override
    {
        ui.shutdown();
        program.reset();
    }
};

}  // namespace

TEST_F(Separator, StartUpShowsForm2AndForm1WithForm1Active)
{
    ASSERT_NE(ui.mainFrame(), nullptr);
    EXPECT_TRUE(ui.mainFrame()->isVisible());
    EXPECT_EQ(ui.mainFrame()->windowTitle(), "Separator Rev B");
    ASSERT_NE(ui.window("Form2"), nullptr);
    ASSERT_NE(ui.window("Form1"), nullptr);
    EXPECT_TRUE(ui.window("Form2")->isVisible());
    EXPECT_TRUE(ui.window("Form1")->isVisible());
    // Form1 is shown after Form2, so it is the current child and its menus are the ones on the
    // bar.
    EXPECT_EQ(ui.currentChild(), "Form1");
    EXPECT_EQ(ui.menuBarOwner(), "Form1");
    const QStringList titles = qttest::menuTitles(ui.mainFrame()->menuBar());
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.first(), "File");
    EXPECT_TRUE(ui.messages.empty());
}

// Hiding Form1 leaves Form2 current, and the menu bar passes to the main form MDIForm1, whose own
// menus then appear.
TEST_F(Separator, FrameMenusShowOnceForm1IsLeft)
{
    program->hide("Form1");
    EXPECT_EQ(ui.currentChild(), "Form2");
    EXPECT_EQ(ui.menuBarOwner(), "MDIForm1");
    EXPECT_EQ(qttest::menuTitles(ui.mainFrame()->menuBar()),
              (QStringList{"Horizontal", "Vertical", "Project Details", "Help"}));
}
