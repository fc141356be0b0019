// The program's embedded pictures and help text: where they live in the
// resource system and small loaders for the windows (splash, About, help, the
// main window's icon and pointer); with them the frame count and the version
// text (framecount.h, version.h). The files themselves are drawn by
// tools/artgen; showing them is left to the windows. The image and cursor
// loaders need a running QGuiApplication.
#pragma once

#include "resources/framecount.h"
#include "resources/version.h"

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>

namespace resources {

inline constexpr char kSplashPath[] = ":/images/splash.bmp";   // 400 x 300, 24-bit
inline constexpr char kEmblemPath[] = ":/images/emblem.bmp";   // 80 x 50, 256 colours, RLE8
inline constexpr char kIconPath[] = ":/images/tolvane.ico";    // 32 x 32, 16 colours
inline constexpr char kCursorPath[] = ":/images/wedge.cur";    // 32 x 32, 16 colours
inline constexpr char kHelpPath[] = ":/text/help.txt";

// ":/images/frameNN.bmp" for 0 <= i < kFrameCount, else an empty string.
QString framePath(int i);

QImage splashBackground();
QImage frame(int i);        // 160 x 100, 256 colours; a null image outside 0..19
QImage aboutEmblem();
QIcon appIcon();
QCursor wedgeCursor();      // the red wedge, hot spot as stored in the file
QString helpText();         // the help text exactly as stored, "\n" after every line

// The hot spot in the first directory entry of a .cur file (bytes 10 to 13,
// two little-endian 16-bit values); (0, 0) if the data is shorter than that.
QPoint cursorHotspot(const QByteArray& curFile);

// The bytes of an embedded file; empty if there is none of that name.
QByteArray readResource(const QString& path);

}  // namespace resources
