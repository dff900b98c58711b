// The converter window under Qt, offscreen: layout, typing, clicks, lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "conversion/qt/converter_window.h"

namespace {

using conversion::ConverterWindow;
using conversion::NumberLocale;

// Drives ConverterWindow on Qt's offscreen platform with QTest mouse and key events, finding child
// widgets by object name through get, which records a failure when the name is missing or has
// another widget type. The tests check the starting layout, that a category radio button fills
// both unit lists, that choosing units and typing into Text1 updates the read-only Text2 at once,
// the comma locale's output, and that the about box is created once and reused. main sets the
// platform before the QApplication exists.
template <typename W>
W* get(const ConverterWindow& w, const char* name)
{
    auto* widget = dynamic_cast<W*>(w.widget(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Clicks the centre of the row's rectangle in the viewport, so the list gets a real mouse
// selection and emits whatever a user's click would. The row has to be on screen for the click to
// land on it.
void pickRow(QListWidget* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Before any category is chosen, the lists are empty and Text3 to Text8 are all visible. Text1
// holds the focus, and Text2 is read-only with a base colour of 255,128,128. Size and geometries
// are pinned to the pixel.
TEST(ConverterWindow, StartState)
{
    ConverterWindow w(NumberLocale{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Conversion");
    EXPECT_EQ(w.size(), QSize(526, 472));
    EXPECT_EQ(get<QGroupBox>(w, "Frame1")->title(), "Sub Gropus");
    EXPECT_EQ(get<QGroupBox>(w, "Frame1")->geometry(), QRect(8, 24, 505, 161));
    EXPECT_EQ(get<QLineEdit>(w, "Text1")->geometry(), QRect(128, 360, 153, 19));
    EXPECT_EQ(get<QListWidget>(w, "List1")->geometry(), QRect(8, 16, 209, 134));
    EXPECT_EQ(get<QRadioButton>(w, "Option11")->geometry(), QRect(176, 56, 145, 17));
    for (const char* box : {"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
        EXPECT_TRUE(w.widget(box)->isVisible()) << box;
    EXPECT_EQ(QApplication::focusWidget(), w.widget("Text1"));
    auto* out = get<QLineEdit>(w, "Text2");
    EXPECT_TRUE(out->isReadOnly());
    EXPECT_EQ(out->palette().color(QPalette::Base), QColor(255, 128, 128));
    EXPECT_EQ(get<QListWidget>(w, "List1")->count(), 0);
}

// Option2 loads six units into each list, selects nothing and hides Text3 to Text8. Degree to
// minute turns "-2" into "-120". Backspace leaves "-", which is no number, so the output shows
// "0". Key_Down moves List2 from row 2 to row 3 and relabels Label4, but the output stays "0"
// because the input is still "-". Clicking the same category again rebuilds the lists without a
// selection but keeps both captions and the model's Text2 value.
TEST(ConverterWindow, ConvertsAsTheUserTypes)
{
    ConverterWindow w(NumberLocale{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(get<QRadioButton>(w, "Option2"), Qt::LeftButton);
    auto* list1 = get<QListWidget>(w, "List1");
    auto* list2 = get<QListWidget>(w, "List2");
    ASSERT_EQ(list1->count(), 6);
    ASSERT_EQ(list2->count(), 6);
    EXPECT_TRUE(list1->selectedItems().isEmpty());
    for (const char* box : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
        EXPECT_FALSE(w.widget(box)->isVisible()) << box;
    pickRow(list1, 0);  // degree
    pickRow(list2, 2);  // minute
    EXPECT_EQ(get<QLabel>(w, "Label3")->text(), "degree");
    EXPECT_EQ(get<QLabel>(w, "Label4")->text(), "minute");
    auto* text1 = get<QLineEdit>(w, "Text1");
    text1->setFocus();
    QTest::keyClicks(text1, "-2");
    EXPECT_EQ(get<QLineEdit>(w, "Text2")->text(), "-120");
    QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(get<QLineEdit>(w, "Text2")->text(), "0");

    // Keyboard choice in the output list.
    list2->setFocus();
    QTest::keyClick(list2, Qt::Key_Down);
    EXPECT_EQ(get<QLabel>(w, "Label4")->text(), "radian");
    EXPECT_EQ(get<QLineEdit>(w, "Text2")->text(), "0");

    // The same category again: lists rebuilt without a selection, captions kept.
    QTest::mouseClick(get<QRadioButton>(w, "Option2"), Qt::LeftButton);
    EXPECT_TRUE(list1->selectedItems().isEmpty());
    EXPECT_EQ(get<QLabel>(w, "Label3")->text(), "degree");
    EXPECT_EQ(get<QLabel>(w, "Label4")->text(), "radian");
    EXPECT_EQ(w.model().text("Text2"), "0");
}

// Text2 is read-only, so typed keys leave it empty.
TEST(ConverterWindow, OutputBoxTakesNoTyping)
{
    ConverterWindow w(NumberLocale{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* out = get<QLineEdit>(w, "Text2");
    out->setFocus();
    QTest::keyClicks(out, "12");
    EXPECT_EQ(out->text(), "");
}

// With the comma locale, 2 perch converted to yard^2 is 60.5, shown as "60,5". Row indexes 9 and
// 11 assume the category's list order.
TEST(ConverterWindow, CommaLocaleShowsTheComma)
{
    ConverterWindow w(NumberLocale{",", "."});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(get<QRadioButton>(w, "Option3"), Qt::LeftButton);
    pickRow(get<QListWidget>(w, "List1"), 9);   // perch
    pickRow(get<QListWidget>(w, "List2"), 11);  // yard^2
    QTest::keyClicks(get<QLineEdit>(w, "Text1"), "2");
    EXPECT_EQ(get<QLineEdit>(w, "Text2")->text(), "60,5");
}

// No about box exists until Command1 is clicked. It is then a top-level window titled "Help".
// Closing it only hides it, so a second click shows the same object. Closing the main window hides
// it too.
TEST(ConverterWindow, OneAboutBox)
{
    ConverterWindow w(NumberLocale{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.aboutBox(), nullptr);
    QTest::mouseClick(get<QPushButton>(w, "Command1"), Qt::LeftButton);
    QWidget* about = w.aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "Help");
    EXPECT_EQ(about->parentWidget(), nullptr);
    about->close();
    QTest::mouseClick(get<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(w.aboutBox(), about);
    EXPECT_TRUE(about->isVisible());
    w.close();
    EXPECT_FALSE(about->isVisible());
}

}  // namespace

// An existing QT_QPA_PLATFORM setting is kept; only an empty one is replaced by offscreen.
int main(int argc, char** argv)
{
    // Window tests never need a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication comes first because every window test needs it and it takes its own options
    // out of argv before gtest parses the rest.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
