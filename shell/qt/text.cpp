/*
 * Turns the font names of forms and reports into Qt fonts with families this machine is likely to
 * have, and paints the windows' icon once for every caller.
 */
#include "shell/qt/text.h"

#include <QPainter>
#include <QPixmap>

namespace shell::qt {

QFont mappedFont(const std::string& family, double points, bool bold)
{
    QFont f;
    // The sans-serif hint stays for Arial, MS Sans Serif, empty and unknown names; only the serif
    // and typewriter branches replace it.
    f.setStyleHint(QFont::SansSerif);
    if (family == "Arial" || family == "MS Sans Serif" || family.empty()) {
        // Liberation Sans is metric-compatible with Arial and, being narrow,
        // keeps captions designed for the MS Sans Serif dialog font in their boxes.
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    } else if (family == "Times New Roman") {
        f.setStyleHint(QFont::Serif);
        f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("Serif")});
    } else if (family == "Courier New" || family == "Courier") {
        f.setStyleHint(QFont::TypeWriter);
        f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("Monospace")});
    } else {
        // An unknown name is tried first, then Liberation Sans, then the generic sans-serif face.
        f.setFamilies({qs(family), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    }
    // A size of zero or less leaves the QFont's default point size.
    if (points > 0) f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QIcon formIcon()
{
    // Painted on the first call only; later calls return the same icon.
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::white);
        p.drawRect(1, 2, 13, 11);
        p.fillRect(2, 3, 12, 3, QColor(0, 0, 128));
        p.fillRect(4, 8, 6, 1, QColor(128, 128, 128));
        p.fillRect(4, 10, 8, 1, QColor(128, 128, 128));
        return QIcon(pm);
    }();
    return icon;
}

QFont defaultFormFont() { return mappedFont("MS Sans Serif", 8); }

}  // namespace shell::qt
