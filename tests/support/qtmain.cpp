// The main of every test binary: a QApplication with the program's look on the
// offscreen platform with
// one 1024 x 768 screen and no fake window frames (so a window's outer size is
// its client size, as under no window manager), then GoogleTest. The platform
// is set here too because test discovery runs the binary without the test's
// environment.
#include "platform/system.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) == "offscreen") {
        const QString config = QDir::temp().filePath(QStringLiteral("tolvane-offscreen-%1.json").arg(::getpid()));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"windowFrameMargins": false, "screens": [{"name": "s", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
            file.close();
        }
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.toStdString()).c_str(), 1);
    }
    QApplication app(argc, argv);
    platform::setUpToolkit();  // the program's own look
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!platform || std::string(platform) == "offscreen") QFile::remove(QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM") + 21));
    return result;
}
