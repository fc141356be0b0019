// Loaders of the embedded pictures and help text.
#include "resources/resources.h"

#include <QFile>
#include <QPixmap>

namespace resources {

QString framePath(int i)
{
    if (i < 0 || i >= kFrameCount) return {};
    return QStringLiteral(":/images/frame%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
}

QByteArray readResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QImage splashBackground() { return QImage(QString::fromLatin1(kSplashPath)); }

QImage frame(int i)
{
    const QString path = framePath(i);
    return path.isEmpty() ? QImage() : QImage(path);
}

QImage aboutEmblem() { return QImage(QString::fromLatin1(kEmblemPath)); }

QIcon appIcon() { return QIcon(QString::fromLatin1(kIconPath)); }

QPoint cursorHotspot(const QByteArray& curFile)
{
    if (curFile.size() < 14) return {0, 0};
    auto u16 = [&](int at) {
        return int(static_cast<unsigned char>(curFile[at])) | (int(static_cast<unsigned char>(curFile[at + 1])) << 8);
    };
    return {u16(10), u16(12)};
}

QCursor wedgeCursor()
{
    const QByteArray bytes = readResource(QString::fromLatin1(kCursorPath));
    QImage img;
    img.loadFromData(bytes, "cur");
    const QPoint hot = cursorHotspot(bytes);
    return QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
}

QString helpText() { return QString::fromUtf8(readResource(QString::fromLatin1(kHelpPath))); }

}  // namespace resources
