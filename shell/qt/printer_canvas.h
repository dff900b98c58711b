// A report page on a QPrinter (paper or a PDF file), in twips from the top
// left of the printable area.
#pragma once

#include <QFont>
#include <QPainter>
#include <memory>
#include <optional>

#include "shell/core/canvas.h"

class QPrinter;
class QFontMetricsF;

namespace shell::qt {

class PrinterCanvas : public Canvas {
public:
    // Takes a configured printer and opens its document; throws PrintError
    // when the printer or the file cannot be opened.
    explicit PrinterCanvas(std::unique_ptr<QPrinter> printer);
    ~PrinterCanvas() override;

    void setFont(const std::string& name, double points, bool bold) override;
    double textWidth(std::string_view text) override;
    double lineHeight() override;
    double averageCharWidth() override;
    void text(double x, double y, std::string_view text) override;
    void line(double x1, double y1, double x2, double y2) override;
    void end() override;

    double dotsPerInch() const { return dpi_; }
    QPrinter& printer() { return *printer_; }

private:
    void applyFont();
    double toDevice(double twips) const { return twips * dpi_ / 1440.0; }
    double toTwips(double device) const { return device * 1440.0 / dpi_; }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    double dpi_ = 1200;
    QFont font_;
    double points_ = 9;
    std::unique_ptr<QFontMetricsF> metrics_;
    std::optional<double> average_;  // twips, for the current font
    bool ended_ = false;
};

// The classic average character width of a font (the weighted lowercase
// mean that Windows reports for Arial: 904/2048 em), in em units.
double classicAverageCharEm(const QFont& font);

}  // namespace shell::qt
