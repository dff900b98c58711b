// Reports on the printer canvas: PDF files where no printer is installed,
// one per copy, and the same layout as the recording canvas.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>

#include "shell/core/report.h"
#include "shell/qt/printer_canvas.h"
#include "support.h"

using namespace qttest;

namespace {

// Each test gets the shared test program through Fixture and a fresh temporary folder for its
// PDFs. The folder is deleted afterwards unless SHELL_QT_KEEP_PDF is set in the environment.
struct Printing : ::testing::Test, Fixture {
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (qEnvironmentVariableIsSet("SHELL_QT_KEEP_PDF")) dir.setAutoRemove(false);
    }
    // A file passes only if it opens, starts with the five-byte PDF signature and is larger than
    // 1000 bytes, so an empty or cut-off output fails.
    bool isPdf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
    }
};

// Qt falls back to another family when the requested one is missing, so comparing the resolved
// family name shows whether the font is really installed; the font-dependent tests skip otherwise.
bool haveLiberationSans()
{
    return QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() == QStringLiteral("Liberation Sans");
}

// Forwards to another canvas and keeps what it was asked to draw.
class Tap : public shell::Canvas {
public:
    explicit Tap(shell::Canvas& to) : to_(to) {}
    void setFont(const std::string& n, double p, bool b) override { to_.setFont(n, p, b); }
    double textWidth(std::string_view t) override { return to_.textWidth(t); }
    double lineHeight() override { return to_.lineHeight(); }
    double averageCharWidth() override { return to_.averageCharWidth(); }
    void text(double x, double y, std::string_view t) override
    {
        texts.push_back({x, y, std::string(t)});
        to_.text(x, y, t);
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        ++lines;
        to_.line(x1, y1, x2, y2);
    }
    void end() override { to_.end(); }
    struct Text {
        double x, y;
        std::string text;
    };
    // Kept in drawing order, so the comparison can match them index by index against the recording
    // canvas's text items.
    std::vector<Text> texts;
    int lines = 0;

private:
    shell::Canvas& to_;
};

// PdfFormat with an output file name makes QPrinter write that file instead of sending to a
// device; the caller hands ownership to PrinterCanvas.
std::unique_ptr<QPrinter> pdfPrinter(const QString& file)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(file);
    return p;
}

// Draws one fixed page on whatever canvas it is given, so two canvases can be compared call for
// call.
void sampleReport(shell::Canvas& canvas)
{
    shell::ProjectSnapshot project{"ACME Gas", "P-101", "C-7", "JS", "01/02/2026", "KL", "03/02/2026"};
    shell::Sheet sheet(canvas);
    shell::drawReportPage(
        sheet, shell::ReportStyle{}, project, [](shell::Sheet& s) { s.tab(30).text("HORIZONTAL SEPARATOR").newLine(); },
        [](shell::Sheet& s) {
            s.at(1000).tab(5).text("Gas flow").tab(50).text("kg/hr").tab(60).text("12500").newLine();
            s.at(1250).tab(5).text("Gas density").tab(50).text("kg/m3").tab(60).text("45.2").newLine();
            // Text placed right after text, with no tab, and a jump to the next zone check
            // placement that depends on measured widths rather than fixed tabs.
            s.at(1500).tab(5).text("Joined").text("right after").zone().text("next zone").newLine();
            s.at(3000).tab(30).text("====================    R E S U L T S    =====================").newLine();
            s.at(3250).tab(5).text("Velocity").tab(50).text("m/s").tab(60).number(0.25).newLine();
        },
        "14/12/2026", "10:00:00");
}

}  // namespace

// With no printer installed, three copies give one copies dialog, one file-name question and three
// files: the chosen name, then "-2" and "-3" before the extension, and nothing for a fourth.
TEST_F(Printing, NoPrinterWritesOnePdfPerCopy)
{
    ui.copies = 3;
    ui.pdfName = dir.filePath("sheet.pdf").toStdString();
    calc().setText("a", "12500");
    ui.menus("Calc")->action("CPrint")->trigger();
    EXPECT_EQ(ui.printerDialogs, 1);
    EXPECT_EQ(ui.pdfQuestions, 1);  // asked once for all copies
    // No data file yet: the program's name, in the working folder.
    EXPECT_EQ(QFileInfo(QString::fromStdString(ui.suggestedPdf)).fileName(), "Tester.pdf");
    EXPECT_EQ(QFileInfo(QString::fromStdString(ui.suggestedPdf)).absolutePath(), QDir::currentPath());
    EXPECT_TRUE(isPdf(dir.filePath("sheet.pdf")));
    EXPECT_TRUE(isPdf(dir.filePath("sheet-2.pdf")));
    EXPECT_TRUE(isPdf(dir.filePath("sheet-3.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet-4.pdf")));
    EXPECT_TRUE(ui.messages.empty());

    // A second Print asks again, now after the form's data file.
    calc().dialogFileName = dir.filePath("pump P-101.s04").toStdString();
    ui.copies = 1;
    ui.pdfName = dir.filePath("again.pdf").toStdString();
    ui.menus("Calc")->action("CPrint")->trigger();
    EXPECT_EQ(ui.pdfQuestions, 2);
    EXPECT_EQ(ui.suggestedPdf, dir.filePath("pump P-101.pdf").toStdString());
    EXPECT_TRUE(isPdf(dir.filePath("again.pdf")));
}

TEST(SuggestedPdfFile, DataFileNameElseProgramName)
{
    // "/work" stands for the working folder that empty or relative data names resolve against.
    // Only the last extension is replaced, characters such as '/', ':' and '?' in a title become
    // '_', and an empty title gives "report.pdf".
    struct Case {
        const char* dataFile;
        const char* title;
        const char* expected;
    } cases[] = {
        {"", "Calbrek", "/work/Calbrek.pdf"},
        {"/jobs/flare K-12.f01", "Calbrek", "/jobs/flare K-12.pdf"},
        {"/jobs/v.2.s04", "Separator", "/jobs/v.2.pdf"},      // only the last extension goes
        {"/jobs/noext", "Separator", "/jobs/noext.pdf"},
        {"sub/pump.h01", "Hydraulics", "/work/sub/pump.pdf"},  // relative to the working folder
        {"/jobs/.s04", "Vessel", "/work/Vessel.pdf"},          // no base name: the program's
        {"", "A/B: C?", "/work/A_B_ C_.pdf"},                  // never a folder or a bad character
        {"", "", "/work/report.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFile);
        EXPECT_EQ(shell::qt::suggestedPdfFile(c.dataFile, c.title, "/work"), c.expected);
    }
}

TEST_F(Printing, CancelPrintsNothing)
{
    struct Case {
        std::optional<int> copies;
        bool named;
    };
    // Three ways to stop: the copies dialog dismissed, zero copies, or copies chosen but no file
    // name given. Each must leave the folder empty and show no message.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {2, false}};
    for (const auto& c : cases) {
        ui.copies = c.copies;
        ui.pdfName.reset();
        if (c.named) ui.pdfName = dir.filePath("none.pdf").toStdString();
        ui.menus("Calc")->action("CPrint")->trigger();
        EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(Printing, UnwritableFileEndsTheReportWithAMessage)
{
    ui.copies = 2;
    // The folder does not exist, so the first write fails; exactly one message is expected even
    // though two copies were asked for.
    ui.pdfName = dir.filePath("no/such/folder/sheet.pdf").toStdString();
    ui.menus("Calc")->action("CPrint")->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("could not be printed"), std::string::npos);
}

TEST(PrinterCanvas, AverageCharacterWidthIsArials)
{
    if (!haveLiberationSans()) GTEST_SKIP() << "Liberation Sans is not installed";
    // Checks the average character width as a fraction of the em, to within 1e-9.
    EXPECT_NEAR(shell::qt::classicAverageCharEm(QFont("Liberation Sans")), 904.0 / 2048, 1e-9);
}

// The sample page is drawn once on the recording canvas, then again through Tap onto the PDF
// canvas. Metrics, each text's content and position, and the number of lines must agree.
TEST(PrinterCanvas, SameTextsAtTheSamePositionsAsTheRecordingCanvas)
{
    if (!haveLiberationSans()) GTEST_SKIP() << "Liberation Sans is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (qEnvironmentVariableIsSet("SHELL_QT_KEEP_PDF")) {
        dir.setAutoRemove(false);
        std::printf("PDF in %s\n", dir.path().toUtf8().constData());
    }
    shell::RecordingCanvas recorded;
    sampleReport(recorded);

    shell::qt::PrinterCanvas printer(pdfPrinter(dir.filePath("report.pdf")));
    Tap tap(printer);
    sampleReport(tap);
    // Lengths may differ by half a unit; the average character width must agree to 1e-6.
    EXPECT_NEAR(printer.lineHeight(), recorded.lineHeight(), 0.5);
    EXPECT_NEAR(printer.averageCharWidth(), recorded.averageCharWidth(), 1e-6);
    EXPECT_NEAR(printer.textWidth("Gas density"), recorded.textWidth("Gas density"), 0.5);

    std::vector<const shell::RecordingCanvas::Item*> texts;
    int lines = 0;
    // Only Text and Line items are counted; any other item type is ignored in the comparison.
    for (const auto& i : recorded.items) {
        if (i.type == shell::RecordingCanvas::Item::Text) texts.push_back(&i);
        if (i.type == shell::RecordingCanvas::Item::Line) ++lines;
    }
    ASSERT_EQ(tap.texts.size(), texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(tap.texts[k].text, texts[k]->text) << k;
        EXPECT_NEAR(tap.texts[k].x, texts[k]->x1, 0.5) << texts[k]->text;
        EXPECT_NEAR(tap.texts[k].y, texts[k]->y1, 0.5) << texts[k]->text;
    }
    EXPECT_EQ(tap.lines, lines);
    QFile pdf(dir.filePath("report.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), "%PDF-");
}

// Once end() has run, any further drawing throws PrintError rather than writing to a finished
// file.
TEST(PrinterCanvas, DrawingAfterTheEndIsAnError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    shell::qt::PrinterCanvas printer(pdfPrinter(dir.filePath("x.pdf")));
    printer.text(100, 100, "x");
    printer.end();
    EXPECT_THROW(printer.text(100, 100, "y"), shell::PrintError);
}

TEST(PrinterCanvas, AnUnopenableFileThrowsPrintError)
{
    // The constructor throws when the output file cannot be opened, here because its folder does
    // not exist.
    EXPECT_THROW(shell::qt::PrinterCanvas(pdfPrinter("/nonexistent-folder/x/y.pdf")), shell::PrintError);
}
