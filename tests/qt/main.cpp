// Window tests run offscreen; one QApplication for all of them.
#include <gtest/gtest.h>

#include <QApplication>

namespace {
QtMessageHandler standardHandler = nullptr;
// The offscreen platform says at every window what it cannot do.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler) standardHandler(type, context, msg);
}
}  // namespace

int main(int argc, char** argv)
{
    standardHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
