#include "shell/qt/printer_canvas.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QRawFont>
#include <cmath>

#include "shell/qt/text.h"

namespace shell::qt {

double classicAverageCharEm(const QFont& font)
{
    // Weights per thousand of the lowercase letters and the space, as in the
    // original OS/2 table definition. Newer builds of Liberation Sans fill
    // xAvgCharWidth from every glyph (1176/2048 em) while the report columns
    // were laid out on Arial's 904/2048; the weighted mean gives 904 for both.
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2, 166};
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() <= 0) return -1;
    const double units = raw.unitsPerEm();
    raw.setPixelSize(units);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    const QList<quint32> glyphs = raw.glyphIndexesForString(letters);
    if (glyphs.size() != letters.size()) return -1;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    if (advances.size() != letters.size()) return -1;
    double sum = 0;
    for (int i = 0; i < letters.size(); ++i) {
        if (glyphs[i] == 0) return -1;  // a missing letter: no classic average
        sum += weights[i] * advances[i].x();
    }
    return std::floor(sum / 1000.0 + 1e-6) / units;
}

PrinterCanvas::PrinterCanvas(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    if (!painter_.begin(printer_.get())) {
        const QString file = printer_->outputFileName();
        throw PrintError(file.isEmpty() ? "the printer could not be opened"
                                        : "the file " + ss(file) + " could not be written");
    }
    dpi_ = printer_->resolution() > 0 ? printer_->resolution() : 1200;
    // Rules one dot of a 600 dpi printer wide.
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, dpi_ / 600.0));
    painter_.setPen(pen);
    setFont("Arial", 9, false);
}

PrinterCanvas::~PrinterCanvas()
{
    if (painter_.isActive()) {
        // A report that stopped on an error: drop the unfinished page.
        printer_->abort();
        painter_.end();
    }
}

void PrinterCanvas::setFont(const std::string& name, double points, bool bold)
{
    font_ = mappedFont(name, points, bold);
    points_ = points;
    applyFont();
}

void PrinterCanvas::applyFont()
{
    painter_.setFont(font_);
    metrics_ = std::make_unique<QFontMetricsF>(font_, printer_.get());
    average_.reset();
}

double PrinterCanvas::textWidth(std::string_view text) { return toTwips(metrics_->horizontalAdvance(qs(text))); }

double PrinterCanvas::lineHeight()
{
    // Whole twips, as the printer reports text heights.
    return std::round(toTwips(metrics_->ascent() + metrics_->descent()));
}

double PrinterCanvas::averageCharWidth()
{
    if (!average_) {
        const double em = classicAverageCharEm(font_);
        average_ = em > 0 ? em * points_ * 20.0 : toTwips(metrics_->averageCharWidth());
    }
    return *average_;
}

void PrinterCanvas::text(double x, double y, std::string_view t)
{
    if (ended_) throw PrintError("the document has already been ended");
    painter_.drawText(QPointF(toDevice(x), toDevice(y) + metrics_->ascent()), qs(t));
}

void PrinterCanvas::line(double x1, double y1, double x2, double y2)
{
    if (ended_) throw PrintError("the document has already been ended");
    painter_.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void PrinterCanvas::end()
{
    if (ended_) return;
    ended_ = true;
    if (!painter_.end()) throw PrintError("the printer did not accept the page");
    if (printer_->printerState() == QPrinter::Error) throw PrintError("the printer reported an error");
}

}  // namespace shell::qt
