// The form view: widgets built from the control table, kept in sync with
// the model both ways.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "support.h"

using namespace qttest;

namespace {

// Joins the gtest fixture base with the shared qttest Fixture, which supplies the running program,
// its script ui and the lookups (ui.widget, ui.view, widget<T>, calc()) that every test below
// reads from.
struct Widgets : ::testing::Test, Fixture {};

// Clicks the centre of a row's rectangle in the viewport, as a user would, so the list's own mouse
// handling chooses the row rather than a call to setCurrentRow.
void clickRow(QListWidget* list, int row)
{
    // visualItemRect is in viewport coordinates, which is why the click below goes to the viewport
    // and not to the list itself.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

// Twips from the control table are divided by 15. For example, "a" at 1200, 240 with size 1215 x
// 285 twips becomes {80, 16, 81, 19}.
TEST_F(Widgets, GeometryFromTwips)
{
    struct Case {
        const char* control;
        QRect rect;
    };
    // 15 twips to the pixel.
    const Case cases[] = {
        {"a", {80, 16, 81, 19}},         {"r", {80, 64, 81, 19}},       {"Label1", {168, 16, 49, 17}},
        {"Calculate", {16, 240, 73, 25}}, {"Frame1", {240, 16, 144, 80}}, {"Option1", {8, 20, 100, 17}},
        {"Combo1", {16, 136, 100, 21}},  {"List1", {16, 168, 100, 49}},
    };
    // Each case names its control in the failure message, so a wrong geometry shows which control
    // it belongs to.
    for (const auto& c : cases) {
        QWidget* w = ui.widget("Calc", c.control);
        ASSERT_NE(w, nullptr) << c.control;
        EXPECT_EQ(w->geometry(), c.rect) << c.control;
    }
    // Options of a frame sit inside it.
    EXPECT_EQ(ui.widget("Calc", "Option1")->parentWidget(), ui.widget("Calc", "Frame1"));
    // Option3 has no frame, so its parent is the form's view itself.
    EXPECT_EQ(ui.widget("Calc", "Option3")->parentWidget(), ui.view("Calc"));
    EXPECT_EQ(widget<QGroupBox>("Calc", "Frame1")->title(), "Phase");
}

// Checks that each control kind maps to the right widget class, and that its design settings carry
// over: locked boxes are read-only, boxes get their back colour, combos are editable or fixed,
// options start checked or not, labels wrap or not, and fonts keep their size and weight.
TEST_F(Widgets, KindsColoursAndStates)
{
    auto* r = widget<QLineEdit>("Calc", "r");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isReadOnly());
    // (255, 128, 128) is the light red of a result box; "k" below carries the orange (255, 192,
    // 128) instead.
    EXPECT_EQ(r->palette().color(QPalette::Base), QColor(255, 128, 128));
    auto* k = widget<QLineEdit>("Calc", "k");
    EXPECT_FALSE(k->isReadOnly());
    EXPECT_EQ(k->palette().color(QPalette::Base), QColor(255, 192, 128));
    EXPECT_FALSE(widget<QLineEdit>("Calc", "a")->isReadOnly());
    EXPECT_TRUE(widget<QComboBox>("Calc", "Combo1")->isEditable());
    EXPECT_FALSE(widget<QComboBox>("Calc", "Combo2")->isEditable());
    EXPECT_TRUE(widget<QRadioButton>("Calc", "Option1")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("Calc", "Option2")->isChecked());
    // The design table gives List1 no items, so the three rows come from the form's Load handler
    // having run before the view was read.
    EXPECT_EQ(widget<QListWidget>("Calc", "List1")->count(), 3);  // filled by Load
    EXPECT_TRUE(widget<QLabel>("Calc", "Label9")->wordWrap());
    EXPECT_FALSE(widget<QLabel>("Calc", "Label1")->wordWrap());
    EXPECT_EQ(QFontInfo(ui.view("Calc")->font()).pointSize(), 8);
    EXPECT_TRUE(QFontInfo(widget<QLabel>("Intro", "Label2")->font()).bold());
}

// Each control kind keeps its text colour in a different palette role, so the test sets a red
// design colour on four kinds and checks whichever role took it.
TEST_F(Widgets, DisabledControlsLookDisabledWhateverTheirDesignColours)
{
    // A design text colour holds while enabled; disabled shows greyed text.
    auto& form = program->form("Calc");
    const QColor red(255, 0, 0);
    for (const char* name : {"Calculate", "Option1", "Label1", "a"}) {
        form.control(name).fore = shell::Rgb{255, 0, 0};
        // Enabling first and then disabling takes the control through both changes, so the
        // disabled palette is the one left after an enabled one.
        form.setEnabled(name, true);
        form.setEnabled(name, false);
        QWidget* w = ui.widget("Calc", name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->isEnabled()) << name;
        const QPalette& p = w->palette();
        for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
            // Only the roles that actually show red while active are checked; the other roles are
            // left at their defaults.
            if (p.color(QPalette::Active, role) != red) continue;  // not this control's text role
            EXPECT_NE(p.color(QPalette::Disabled, role), red) << name;
            // The disabled colour must equal the application palette's own disabled colour, so the
            // greyed look is the platform's and not a tinted red.
            EXPECT_EQ(p.color(QPalette::Disabled, role), QPalette().color(QPalette::Disabled, role)) << name;
        }
        // Guards the loop above from passing trivially: at least one text role must have carried
        // the red while active.
        EXPECT_TRUE(p.color(QPalette::Active, QPalette::ButtonText) == red || p.color(QPalette::Active, QPalette::WindowText) == red ||
                    p.color(QPalette::Active, QPalette::Text) == red)
            << name;
    }
}

// Real keystrokes go through the widget's signals into the model, one Change event per key.
TEST_F(Widgets, TypingUpdatesTheModelAndFiresChange)
{
    auto* a = widget<QLineEdit>("Calc", "a");
    QTest::keyClicks(a, "12");
    EXPECT_EQ(calc().text("a"), "12");
    // Two keys give two Change calls, with the model updated after each.
    EXPECT_EQ(calc().changes, 2);
    // The Change handler wrote a label; the view shows it.
    EXPECT_EQ(widget<QLabel>("Calc", "echo")->text(), "a=12");
    // Backspace counts as one more edit, so the count goes on to 3 and the text shrinks to "1".
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(calc().text("a"), "1");
    EXPECT_EQ(calc().changes, 3);
}

// Each model setter pushes its state to the widget at once, with no refresh call in between.
TEST_F(Widgets, ModelChangesShowInTheWidgets)
{
    CalcForm& f = calc();
    f.setText("a", "3.25");
    EXPECT_EQ(widget<QLineEdit>("Calc", "a")->text(), "3.25");
    EXPECT_EQ(f.changes, 1);  // a program write fires Change too, once
    f.setText("Label1", "lb/hr");
    EXPECT_EQ(widget<QLabel>("Calc", "Label1")->text(), "lb/hr");
    f.setChecked("Option2", true);
    EXPECT_TRUE(widget<QRadioButton>("Calc", "Option2")->isChecked());
    // Checking Option2 in the model clears Option1, its partner in the same frame.
    EXPECT_FALSE(widget<QRadioButton>("Calc", "Option1")->isChecked());
    f.setChecked("Check1", true);
    EXPECT_TRUE(widget<QCheckBox>("Calc", "Check1")->isChecked());
    f.setVisible("b", false);
    EXPECT_TRUE(ui.widget("Calc", "b")->isHidden());
    f.setVisible("b", true);
    EXPECT_FALSE(ui.widget("Calc", "b")->isHidden());
    f.setEnabled("Calculate", false);
    EXPECT_FALSE(ui.widget("Calc", "Calculate")->isEnabled());
    f.setLocked("a", true);
    EXPECT_TRUE(widget<QLineEdit>("Calc", "a")->isReadOnly());
    f.setBack("a", shell::LightRed);
    EXPECT_EQ(ui.widget("Calc", "a")->palette().color(QPalette::Base), QColor(255, 128, 128));
    f.setBack("a", std::nullopt);
    // Passing nullopt drops the design colour and falls back to the application palette's base.
    EXPECT_EQ(ui.widget("Calc", "a")->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
    f.clearItems("Combo2");
    f.addItem("Combo2", "X");
    f.addItem("Combo2", "Y");
    // Index 1 of the refilled list {"X", "Y"} is "Y".
    f.setListIndex("Combo2", 1);
    EXPECT_EQ(widget<QComboBox>("Calc", "Combo2")->count(), 2);
    EXPECT_EQ(widget<QComboBox>("Calc", "Combo2")->currentText(), "Y");
    f.setText("Combo1", "25");
    // Combo1 is editable, so setText lands in its edit field even though "25" need not be an
    // entry.
    EXPECT_EQ(widget<QComboBox>("Calc", "Combo1")->currentText(), "25");
}

// Clicking the button runs the Calculate handler: 1000 / 2 gives 500 in the result box. The
// handler's message box goes to the script ui, which records its text and title instead of showing
// a dialog.
TEST_F(Widgets, ACalculationShowsItsResults)
{
    calc().setText("a", "1000");
    calc().setText("b", "2");
    QTest::mouseClick(widget<QPushButton>("Calc", "Calculate"), Qt::LeftButton);
    EXPECT_EQ(widget<QLineEdit>("Calc", "r")->text(), "500");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Ratio too high\nCheck the inputs");
    EXPECT_EQ(ui.titles[0], "Tester");
}

// Option1 and Option2 sit in Frame1 and exclude each other, while Option3 on the form is grouped
// apart.
TEST_F(Widgets, OptionsOfOneContainerFormOneGroup)
{
    auto* gas = widget<QRadioButton>("Calc", "Option1");
    auto* liquid = widget<QRadioButton>("Calc", "Option2");
    auto* alone = widget<QRadioButton>("Calc", "Option3");
    QTest::mouseClick(liquid, Qt::LeftButton);
    EXPECT_TRUE(calc().checked("Option2"));
    EXPECT_FALSE(calc().checked("Option1"));
    EXPECT_TRUE(liquid->isChecked());
    EXPECT_FALSE(gas->isChecked());
    EXPECT_EQ(calc().optionClicks, 1);
    // A second click leaves it checked and runs Click again.
    QTest::mouseClick(liquid, Qt::LeftButton);
    EXPECT_TRUE(liquid->isChecked());
    EXPECT_TRUE(calc().checked("Option2"));
    EXPECT_EQ(calc().optionClicks, 2);
    // The option on the form itself is another group.
    QTest::mouseClick(alone, Qt::LeftButton);
    EXPECT_TRUE(alone->isChecked());
    EXPECT_TRUE(liquid->isChecked());
}

TEST_F(Widgets, CheckBoxTogglesTheModel)
{
    auto* box = widget<QCheckBox>("Calc", "Check1");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(calc().checked("Check1"));
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(calc().checked("Check1"));
    EXPECT_FALSE(box->isChecked());
}

// Typing in an editable combo fires Change only. Click fires only when a user chooses an entry
// from the list.
TEST_F(Widgets, ComboTypingFiresChangeAndChoosingFiresClick)
{
    auto* combo = widget<QComboBox>("Calc", "Combo1");
    QTest::keyClicks(combo->lineEdit(), "2");
    EXPECT_EQ(calc().text("Combo1"), "2");
    EXPECT_EQ(calc().comboChanges, 1);
    EXPECT_EQ(calc().comboClicks, 0);
    // Typing an entry's text and pressing Enter chooses nothing.
    QTest::keyClick(combo->lineEdit(), Qt::Key_0);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(calc().text("Combo1"), "20");
    EXPECT_EQ(calc().comboChanges, 2);
    EXPECT_EQ(calc().comboClicks, 0);
    // "20" is typed text, so no entry becomes current and the index stays -1.
    EXPECT_EQ(calc().listIndex("Combo1"), -1);
    // Leaving the field while it holds an entry's text chooses nothing either.
    emit combo->lineEdit()->editingFinished();
    EXPECT_EQ(calc().comboClicks, 0);
    EXPECT_EQ(calc().listIndex("Combo1"), -1);
    // Choosing an entry: the activated signal a user's choice sends.
    emit combo->activated(2);
    EXPECT_EQ(calc().comboClicks, 1);
    EXPECT_EQ(calc().text("Combo1"), "30");
    EXPECT_EQ(calc().listIndex("Combo1"), 2);
    EXPECT_EQ(combo->currentText(), "30");
    // A program refill fires nothing.
    calc().clearItems("Combo1");
    calc().addItem("Combo1", "5");
    EXPECT_EQ(calc().comboClicks, 1);
    EXPECT_EQ(combo->count(), 1);
}

TEST_F(Widgets, ListClickFiresClickAndRefillFiresNothing)
{
    auto* list = widget<QListWidget>("Calc", "List1");
    // Row 1 of the three rows from Load holds "two".
    clickRow(list, 1);
    EXPECT_EQ(calc().listClicks, 1);
    EXPECT_EQ(calc().listIndex("List1"), 1);
    EXPECT_EQ(calc().text("List1"), "two");
    calc().clearItems("List1");
    for (const char* item : {"x", "y"}) calc().addItem("List1", item);
    // Selecting from code moves the current row to 0 but fires no Click; the count stays 1.
    calc().setListIndex("List1", 0);
    EXPECT_EQ(calc().listClicks, 1);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    clickRow(list, 1);
    EXPECT_EQ(calc().listClicks, 2);
    EXPECT_EQ(calc().text("List1"), "y");
}

// Image1's file does not exist in the working folder, so the label stays at its design size: 3600,
// 2400 twips with size 1005 x 600 becomes {240, 160, 67, 40}.
TEST_F(Widgets, MissingPictureShowsNothing)
{
    auto* image = widget<QLabel>("Calc", "Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->pixmap().isNull());
    EXPECT_EQ(image->geometry(), QRect(240, 160, 67, 40));
}

// Builds a 30 x 20 picture and a file that is not a picture, then makes the temporary folder
// current so that the relative file names resolve against it.
TEST(FormViewPicture, PictureIsReadFromTheWorkingFolderAtItsOwnSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.filePath("Sketch.png")));
    QFile bad(dir.filePath("Broken.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();

    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    shell::ScriptUi sui;
    shell::Program p("P", sui);
    shell::FormSpec s{"Pic", "Pic", shell::WindowKind::Child, 3000, 3000};
    s.controls = {shell::image("Image1", "Sketch.png", 240, 600, 2000, 2000),
                  shell::image("Image2", "Broken.gif", 240, 60, 100, 100)};
    shell::Form form(p, s);
    shell::qt::FormView view(form);
    // The old folder is restored right after the view is built, so the assertions that follow show
    // the pictures were read during construction.
    QDir::setCurrent(old);

    auto* picture = qobject_cast<QLabel*>(view.widget("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    // Position 240, 600 twips gives 16, 40. The 2000-twip design size (about 133 pixels) is
    // replaced by the image's own 30 x 20.
    EXPECT_EQ(picture->geometry(), QRect(16, 40, 30, 20));  // not stretched
    auto* broken = qobject_cast<QLabel*>(view.widget("Image2"));
    ASSERT_NE(broken, nullptr);
    // The unreadable Broken.gif leaves the label without a pixmap instead of failing the view.
    EXPECT_TRUE(broken->pixmap().isNull());
}
