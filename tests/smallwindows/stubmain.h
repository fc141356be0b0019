// A stand-in for the main window in tests of the small windows: a plain form
// that records its loads and, like the real one, unloads the splash from
// inside its load handler when it has been given one.
#pragma once

#include "platform/forms.h"

#include <functional>

namespace testsupport {

class StubMain : public platform::Form {
public:
    StubMain() : Form({.caption = QStringLiteral("Stub main window"), .left = 600, .top = 900,
                       .clientWidth = 6000, .clientHeight = 4500}) {}

    platform::Form* splash = nullptr;
    int loads = 0;
    std::function<void()> onLoad;  // runs inside the load handler, before the splash goes

    // The load handler, run again as the real window's rebuild runs it.
    void rebuild() { Form_Load(); }

protected:
    void createControls() override {}
    void Form_Load() override
    {
        ++loads;
        if (onLoad) onLoad();
        if (splash && splash->Loaded()) splash->Unload();
    }
};

}  // namespace testsupport
