#include "program.h"

namespace app {

Program::Program()
{
    Garage.setSplashWindow(&opener);
    Garage.setDetailsWindow(&Form1);
    Garage.setHelpWindow(&direction);
    Garage.setAboutWindow(&About);
    Form1.setMainWindow(&Garage);
    // The small windows belong to the main window: each stays above it.
    Form1.setOwner(&Garage);
    direction.setOwner(&Garage);
    About.setOwner(&Garage);
}

}  // namespace app
