// Small helpers shared by the Qt view: text conversion, twips to pixels,
// font names of the forms and reports mapped to the fonts of this machine.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStringList>
#include <QString>
#include <string>
#include <string_view>

#include "shell/core/form.h"

namespace shell::qt {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Forms are laid out in twips at 15 twips per pixel (96 dpi).
inline constexpr double kTwipsPerPixel = 15.0;
inline int px(int twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }

// "Arial" -> "Liberation Sans" (same advance widths), "MS Sans Serif" and
// unnamed -> the machine's sans-serif face; other names pass through with a
// sans-serif fallback.
QFont mappedFont(const std::string& family, double points, bool bold = false);

// The default font of a form: the 8 point sans-serif of the dialogs.
QFont defaultFormFont();

// The icon of the program's windows: a small form.
QIcon formIcon();

inline QColor toColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace shell::qt
