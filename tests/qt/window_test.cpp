// The main window and its children: start-up, menus, show, hide, close box.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "support.h"

using namespace qttest;

namespace {

// Adds to the shared fixture a count of shown MDI subwindows that hold a given form's view.
struct Windows : ::testing::Test, Fixture {
    // Walks the frame's MDI area. A hidden subwindow does not count, and a form without a view
    // matches nothing, because ui.view is checked before it is compared.
    int visibleChildren(const char* form)
    {
        int n = 0;
        for (QMdiSubWindow* s : frame()->area()->subWindowList())
            if (!s->isHidden() && ui.view(form) && s->widget() == ui.view(form)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(Windows, StartUpShowsIntroAndCalcWithCalcActive)
{
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->windowTitle(), "Test Rev A");
    // 11880 x 8190 twips / 15 gives 792 x 546.
    EXPECT_EQ(frame()->area()->size(), QSize(792, 546));  // 11880 x 8190 twips
    ASSERT_NE(sub("Intro"), nullptr);
    ASSERT_NE(sub("Calc"), nullptr);
    EXPECT_TRUE(sub("Intro")->isVisible());
    EXPECT_TRUE(sub("Calc")->isVisible());
    EXPECT_EQ(ui.currentChild(), "Calc");
    EXPECT_EQ(frame()->area()->currentSubWindow(), sub("Calc"));
    EXPECT_EQ(ui.menuBarOwner(), "Calc");
    EXPECT_EQ(menuTitles(frame()->menuBar()), (QStringList{"File", "Unit"}));
    // Client area of the child from its design size.
    EXPECT_EQ(ui.view("Calc")->size(), QSize(400, 300));
    EXPECT_EQ(sub("Calc")->windowTitle(), "Calculation");
}

TEST_F(Windows, FormsNeverShownHaveNoVisibleWindow)
{
    // Asking the program for the form loads it and makes its subwindow, but does not show it or
    // make it active.
    program->form("Target");
    ASSERT_NE(sub("Target"), nullptr);
    EXPECT_TRUE(sub("Target")->isHidden());
    EXPECT_EQ(ui.currentChild(), "Calc");
}

TEST_F(Windows, MenuBarFollowsTheActiveChild)
{
    // Activating a subwindow through the MDI area alone is enough to move the menu bar to that
    // child.
    frame()->area()->setActiveSubWindow(sub("Intro"));
    EXPECT_EQ(ui.currentChild(), "Intro");
    EXPECT_EQ(menuTitles(frame()->menuBar()), (QStringList{"Forms", "Project Details", "Help"}));
    frame()->area()->setActiveSubWindow(sub("Calc"));
    EXPECT_EQ(menuTitles(frame()->menuBar()), (QStringList{"File", "Unit"}));

    // A dialog without menus keeps the frame's menus on the bar.
    program->show("Project");
    EXPECT_EQ(ui.currentChild(), "Project");
    EXPECT_EQ(ui.menuBarOwner(), "MDIForm1");

    // Hiding every child leaves the frame's menus.
    program->hide("Project");
    EXPECT_EQ(ui.currentChild(), "Calc");  // the next child in line comes forward
    EXPECT_EQ(ui.menuBarOwner(), "Calc");
    program->hide("Calc");
    EXPECT_EQ(ui.currentChild(), "Intro");
    EXPECT_EQ(ui.menuBarOwner(), "MDIForm1");
    // With no child shown, the current child is the empty string and the frame's own menus stay on
    // the bar.
    program->hide("Intro");
    EXPECT_EQ(ui.currentChild(), "");
    EXPECT_EQ(ui.menuBarOwner(), "MDIForm1");
    EXPECT_EQ(menuTitles(frame()->menuBar()), (QStringList{"Forms", "Project Details", "Help"}));
}

// Choosing a form from the menu while it is open must reuse its subwindow and keep the typed "42",
// not open a second copy.
TEST_F(Windows, SecondMenuClickBringsTheSameFormForwardWithItsContents)
{
    auto* a = widget<QLineEdit>("Calc", "a");
    ASSERT_NE(a, nullptr);
    QTest::keyClicks(a, "42");
    frame()->area()->setActiveSubWindow(sub("Intro"));
    ASSERT_EQ(ui.menuBarOwner(), "MDIForm1");
    QMdiSubWindow* before = sub("Calc");
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Forms", "Calc"));
    EXPECT_EQ(sub("Calc"), before);
    EXPECT_EQ(ui.currentChild(), "Calc");
    frame()->area()->setActiveSubWindow(sub("Intro"));
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Forms", "Calc"));
    EXPECT_EQ(sub("Calc"), before);
    EXPECT_EQ(visibleChildren("Calc"), 1);
    // Exactly two subwindows exist: Intro and Calc.
    EXPECT_EQ(frame()->area()->subWindowList().size(), 2);  // Intro and Calc, nothing more
    EXPECT_EQ(ui.currentChild(), "Calc");
    EXPECT_EQ(widget<QLineEdit>("Calc", "a")->text(), "42");
}

// Exit (a menu item) and Command4 (a button) only hide the form, so the model keeps its text and
// results for the next time it is opened.
TEST_F(Windows, ExitAndCancelHideTheFormAndReopeningKeepsTheValues)
{
    QTest::keyClicks(widget<QLineEdit>("Calc", "a"), "7");
    QTest::keyClicks(widget<QLineEdit>("Calc", "b"), "2");
    QTest::mouseClick(widget<QPushButton>("Calc", "Calculate"), Qt::LeftButton);
    // 7 / 2 gives 3.5.
    EXPECT_EQ(widget<QLineEdit>("Calc", "r")->text(), "3.5");

    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "File", "Exit"));
    EXPECT_TRUE(sub("Calc")->isHidden());
    EXPECT_FALSE(calc().visible());
    EXPECT_EQ(ui.menuBarOwner(), "MDIForm1");  // Intro is active and has no menus

    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Forms", "Calc"));
    EXPECT_TRUE(sub("Calc")->isVisible());
    EXPECT_EQ(widget<QLineEdit>("Calc", "a")->text(), "7");
    EXPECT_EQ(widget<QLineEdit>("Calc", "r")->text(), "3.5");

    QTest::mouseClick(widget<QPushButton>("Calc", "Command4"), Qt::LeftButton);
    EXPECT_TRUE(sub("Calc")->isHidden());
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Forms", "Calc"));
    EXPECT_EQ(widget<QLineEdit>("Calc", "b")->text(), "2");
    EXPECT_EQ(calc().text("r"), "3.5");
}

// Help is a top-level window, not an MDI child. A second request brings the same window back, and
// the title scan over all top-level widgets confirms only one is shown.
TEST_F(Windows, HelpTwiceGivesOneAboutBox)
{
    frame()->area()->setActiveSubWindow(sub("Intro"));
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Help", "Help"));
    QWidget* about = ui.window("Help");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isWindow());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "Help");
    // 6015 x 2955 twips / 15 gives 401 x 197.
    EXPECT_EQ(ui.view("Help")->size(), QSize(401, 197));  // 6015 x 2955 twips
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Help", "Help"));
    EXPECT_EQ(ui.window("Help"), about);
    int helps = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Help" && w->isVisible()) ++helps;
    EXPECT_EQ(helps, 1);
}

// The MDI close box unloads the form. Clicking CEngUnit first changes Label1, so that the reopened
// form can be seen to start again from its design values.
TEST_F(Windows, CloseBoxDestroysTheFormAndItComesBackEmpty)
{
    QTest::keyClicks(widget<QLineEdit>("Calc", "a"), "12");
    calc().click("CEngUnit");
    QPointer<QMdiSubWindow> old = sub("Calc");
    // The QPointer lets the test observe the old subwindow being deleted without holding a
    // dangling pointer.
    old->close();
    EXPECT_EQ(program->existing("Calc"), nullptr);
    EXPECT_EQ(ui.window("Calc"), nullptr);
    EXPECT_EQ(ui.currentChild(), "Intro");
    EXPECT_EQ(ui.menuBarOwner(), "MDIForm1");
    // Deletion is deferred; flushing the DeferredDelete events runs it, so the QPointer then reads
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Forms", "Calc"));
    ASSERT_NE(sub("Calc"), nullptr);
    EXPECT_TRUE(sub("Calc")->isVisible());
    EXPECT_EQ(widget<QLineEdit>("Calc", "a")->text(), "");
    EXPECT_EQ(calc().text("Label1"), "kg/hr");
    EXPECT_EQ(ui.menuBarOwner(), "Calc");
    // The menus of the new instance work.
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Unit", "EngUnit"));
    EXPECT_EQ(qobject_cast<QLabel*>(ui.widget("Calc", "Label1"))->text(), "lb/hr");
    EXPECT_TRUE(ui.menus("Calc")->action("CEngUnit")->isChecked());
}

// Only a close that the window system marks as spontaneous destroys the form; a close called from
// code merely hides it.
TEST_F(Windows, CloseBoxOfATopLevelWindowDestroysIt)
{
    program->show("Help");
    QWidget* about = ui.window("Help");
    ASSERT_NE(about, nullptr);
    // A close from code (as when the application quits) only closes.
    about->close();
    EXPECT_NE(program->existing("Help"), nullptr);
    program->show("Help");
    EXPECT_EQ(ui.window("Help"), about);
    // The window system's close box destroys it.
    QCloseEvent closeBox;
    // Marks the event as spontaneous, the flag that tells a window-system close apart from one
    // made by code.
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    // notify delivers the event straight to the widget, so it takes the same route a real close
    // box click would.
    qApp->notify(about, &closeBox);  // as the window system delivers it
    EXPECT_EQ(program->existing("Help"), nullptr);
    EXPECT_EQ(ui.window("Help"), nullptr);
    program->show("Help");
    ASSERT_NE(ui.window("Help"), nullptr);
    EXPECT_TRUE(ui.window("Help")->isVisible());
}

// The Hand button writes r into Target's box k, which loads Target but keeps it hidden and leaves
// Calc as the current child.
TEST_F(Windows, HandBackIntoAnUnopenedFormStaysHiddenUntilShown)
{
    calc().setText("r", "2.346");
    QTest::mouseClick(widget<QPushButton>("Calc", "Hand"), Qt::LeftButton);
    ASSERT_NE(sub("Target"), nullptr);
    EXPECT_TRUE(sub("Target")->isHidden());
    EXPECT_EQ(widget<QLineEdit>("Target", "k")->text(), "2.346");
    EXPECT_EQ(ui.currentChild(), "Calc");

    frame()->area()->setActiveSubWindow(sub("Intro"));
    ASSERT_TRUE(triggerMenu(frame()->menuBar(), "Forms", "Target"));
    EXPECT_TRUE(sub("Target")->isVisible());
    EXPECT_EQ(widget<QLineEdit>("Target", "k")->text(), "2.346");
    // Loading through code still applies Target's design colour, the orange back of k.
    EXPECT_EQ(widget<QLineEdit>("Target", "k")->palette().color(QPalette::Base), QColor(255, 192, 128));
}

TEST_F(Windows, ClosingTheMainWindowEndsTheProgram)
{
    program->show("Help");
    // realQuit lets the frame's close go through to the ui's quit, which the test counts.
    ui.realQuit = true;
    frame()->close();
    EXPECT_EQ(ui.quits, 1);
    // Every window goes with it; the about box is not destroyed on the way.
    EXPECT_FALSE(ui.window("Help")->isVisible());
    EXPECT_NE(program->existing("Help"), nullptr);
    EXPECT_NE(program->existing("Calc"), nullptr);
}

TEST_F(Windows, CaptionChangesShowInTheTitle)
{
    calc().setCaption("Renamed");
    EXPECT_EQ(sub("Calc")->windowTitle(), "Renamed");
    program->form("MDIForm1").setCaption("Frame renamed");
    EXPECT_EQ(frame()->windowTitle(), "Frame renamed");
}

// Menu actions track the model: the check mark, enabled state, visibility, shortcut and caption.
// The caption of a top menu becomes the bar title.
TEST_F(Windows, MenuItemStateFollowsTheModel)
{
    shell::Form& f = calc();
    QAction* eng = ui.menus("Calc")->action("CEngUnit");
    QAction* si = ui.menus("Calc")->action("CSIUnit");
    EXPECT_FALSE(eng->isChecked());
    EXPECT_FALSE(si->isChecked());
    EXPECT_EQ(eng->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(ui.menus("Calc")->action("CExit")->shortcut(), QKeySequence("Ctrl+X"));
    eng->trigger();
    EXPECT_TRUE(eng->isChecked());
    EXPECT_FALSE(si->isChecked());
    // Triggering a checked item again lets the model decide the mark, and the model keeps it set.
    eng->trigger();  // choosing the checked item again keeps its mark
    EXPECT_TRUE(eng->isChecked());
    f.setEnabled("CPrint", false);
    EXPECT_FALSE(ui.menus("Calc")->action("CPrint")->isEnabled());
    f.setVisible("CSave", false);
    EXPECT_FALSE(ui.menus("Calc")->action("CSave")->isVisible());
    f.setText("CFile", "Datei");
    EXPECT_EQ(menuTitles(frame()->menuBar()).first(), "Datei");
}

// A menu shortcut must reach the menu even while a text box has the focus. Here Ctrl+X runs Exit
// and hides Calc, and the selected "123" is not cut.
TEST_F(Windows, MenuShortcutWinsOverTheTextBox)
{
    auto* a = widget<QLineEdit>("Calc", "a");
    QTest::keyClicks(a, "123");
    a->selectAll();
    a->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), a);
    QTest::keyClick(a, Qt::Key_X, Qt::ControlModifier);
    // Ctrl+X is Exit here, not Cut.
    EXPECT_EQ(calc().text("a"), "123");
    EXPECT_FALSE(calc().visible());
    EXPECT_TRUE(sub("Calc")->isHidden());
}

// Ctrl+A has no menu binding, so it selects all in the box and Backspace then clears it. The form
// stays shown.
TEST_F(Windows, OrdinaryKeysStillReachTheTextBox)
{
    auto* a = widget<QLineEdit>("Calc", "a");
    a->setFocus();
    QTest::keyClicks(a, "45");
    a->selectAll();
    QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);  // no menu has Ctrl+A
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(calc().text("a"), "");
    EXPECT_TRUE(calc().visible());
}

// A top-level form with menus gets a menu bar of its own inside its window. The frame's bar stays
// with Calc.
TEST_F(Windows, TopLevelFormWithMenusHasItsOwnMenuBar)
{
    program->show("Tool");
    QWidget* tool = ui.window("Tool");
    ASSERT_NE(tool, nullptr);
    auto* bar = tool->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(menuTitles(bar), QStringList{"Actions"});
    EXPECT_EQ(ui.menuBarOwner(), "Calc");  // the frame's bar is not touched
    EXPECT_EQ(ui.view("Tool")->size(), QSize(200, 100));
    // The Run item appends "!" to box t, so a second run gives "!!".
    ASSERT_TRUE(triggerMenu(bar, "Actions", "Run"));
    EXPECT_EQ(program->form("Tool").text("t"), "!");
    // Its shortcut wins over its own text box too.
    QApplication::setActiveWindow(tool);
    auto* t = widget<QLineEdit>("Tool", "t");
    t->setFocus();
    QTest::keyClick(t, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(program->form("Tool").text("t"), "!!");
}
