// The unit converter: one window, converting as the user types.
#include <QApplication>
#include <QLocale>

#include "conversion/qt/converter_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Conversion");

    // Typed values are read, and results written, with the user's separators.
    const QLocale locale;
    conversion::NumberLocale separators;
    separators.decimal = locale.decimalPoint().toStdString();
    separators.group = locale.groupSeparator().toStdString();

    conversion::ConverterWindow window(separators);
    window.show();
    window.widget("Text1")->setFocus();
    return app.exec();
}
