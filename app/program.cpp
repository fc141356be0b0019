#include "program.h"

namespace app {

Program::Program()
{
    Garage.setSplashWindow(&opener);
    Garage.setDetailsWindow(&Form1);
    Garage.setHelpWindow(&direction);
    Garage.setAboutWindow(&About);
    Form1.setMainWindow(&Garage);
}

}  // namespace app
