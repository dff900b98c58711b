// The configuration pictures of the separator, exchanger and flare programs,
// read by the programs' own windows: each is found, whole and exactly the
// size of the picture area of its window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>

#include "shell/qt/text.h"
#include "support.h"

std::unique_ptr<shell::Program> makeSeparatorProgram(shell::Ui& ui);
std::unique_ptr<shell::Program> makeTamsoltProgram(shell::Ui& ui);
std::unique_ptr<shell::Program> makeCalbrekProgram(shell::Ui& ui);

namespace {

using Factory = std::unique_ptr<shell::Program> (*)(shell::Ui&);

struct Shown {
    qttest::TestUi ui;
    std::unique_ptr<shell::Program> program;
    Shown(Factory make, const std::function<void(shell::Program&)>& open)
    {
        program = make(ui);
        program->start();
        open(*program);
    }
    ~Shown()
    {
        ui.shutdown();
        program.reset();
    }
    QLabel* image(const char* window) const { return qobject_cast<QLabel*>(ui.widget(window, "Image1")); }
};

// Runs a test with another working folder and puts the old one back.
struct WorkingFolder {
    QString before = QDir::currentPath();
    explicit WorkingFolder(const QString& path) { QDir::setCurrent(path); }
    ~WorkingFolder() { QDir::setCurrent(before); }
};

}  // namespace

TEST(Pictures, EachWindowShowsItsPictureWholeAtTheSizeOfItsArea)
{
    // The test's working folder holds no pictures: they come from beside the
    // executable, where the build copies them.
    ASSERT_FALSE(QFile::exists(QDir::current().filePath("Stack.gif")));
    auto click = [](const char* form, const char* button) {
        return [=](shell::Program& p) { p.form(form).click(button); };
    };
    auto show = [](const char* form) { return [=](shell::Program& p) { p.show(form); }; };
    struct Case {
        Factory make;
        std::function<void(shell::Program&)> open;
        const char* window;
        const char* file;
        int width, height;  // pixels
    } cases[] = {
        {makeSeparatorProgram, click("Form1", "Command5"), "threePhFw", "FloodedWeir.gif", 720, 586},
        {makeSeparatorProgram, click("Form3", "Command5"), "ThreePhNfw", "NonfloodedWeir.gif", 734, 592},
        {makeSeparatorProgram, click("Form4", "Command5"), "boot", "Boot.gif", 734, 600},
        {makeTamsoltProgram, show("Form2"), "Form2", "Hairpin.gif", 279, 200},
        {makeTamsoltProgram, show("Form3"), "Form3", "Hairpin.gif", 279, 200},
        {makeCalbrekProgram, [](shell::Program&) {}, "Form1", "Stack.gif", 336, 416},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Shown s(c.make, c.open);
        const auto& spec = s.program->form(c.window).control("Image1").spec;
        EXPECT_EQ(spec.picture, c.file);
        QLabel* image = s.image(c.window);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isVisible());
        const QPixmap picture = image->pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(c.width, c.height));
        // The picture fills its area exactly and lies wholly inside the form.
        EXPECT_EQ(picture.size(), QSize(shell::qt::px(spec.width), shell::qt::px(spec.height)));
        EXPECT_EQ(image->geometry(), QRect(shell::qt::px(spec.left), shell::qt::px(spec.top), c.width, c.height));
        EXPECT_TRUE(image->parentWidget()->rect().contains(image->geometry()));
        // Not blank: a drawing in more than one colour.
        const QImage pixels = picture.toImage();
        EXPECT_NE(pixels.pixel(0, 0), pixels.pixel(c.width / 2, c.height / 2));
    }
}

TEST(Pictures, TheWorkingFolderComesFirstAndAnUnreadableFileFallsBack)
{
    const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath("Hairpin.gif");
    ASSERT_TRUE(QFile::exists(shipped));
    struct Case {
        const char* name;
        std::function<void(const QDir&)> prepare;  // the working folder's Stack.gif
        QSize expected;
    } cases[] = {
        {"none there", [](const QDir&) {}, QSize(336, 416)},
        {"another picture there", [&](const QDir& d) { QFile::copy(shipped, d.filePath("Stack.gif")); }, QSize(279, 200)},
        {"not a picture",
         [](const QDir& d) {
             QFile f(d.filePath("Stack.gif"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("GIF89a and nothing more");
         },
         QSize(336, 416)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.prepare(QDir(dir.path()));
        WorkingFolder here(dir.path());
        Shown s(makeCalbrekProgram, [](shell::Program&) {});
        QLabel* image = s.image("Form1");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pixmap().size(), c.expected);
    }
}
