// The program's pictures, drawn from code: the splash background, the
// turning emblem of the animation and the About box, the program's icon and
// the wedge mouse pointer. Writing them to files is left to main.cpp.
#pragma once

#include "bmpfile.h"
#include "raster.h"
#include "resources/framecount.h"

namespace artgen {

using resources::kFrameCount;

Canvas splashPicture();                 // 400 x 300: "Tolvane" over a swirl on grey
double emblemTurn(int frame);           // degrees the emblem has turned in frame 0..19
Canvas animationFrame(int frame);       // 160 x 100: the emblem above "Ordvale" on a grid
Canvas aboutPicture();                  // 80 x 50: the still emblem above "Ordvale"
PixelArt16 heartIcon();                 // the program's icon
PixelArt16 wedgePointer();              // points to the upper left, tip at (0, 0)

}  // namespace artgen
