// The base of screens, rows and widgets that act once for each showing: at their first run, when the scene around
// them has started too, and at every later enabling.
#pragma once

#include "engine/core/Component.h"

class Showable : public Component {
public:
    // True from the start of the first showing. Refreshers that are called from outside do nothing before.
    bool isStart = false;

protected:
    // Override it to build what is built once; call OnShown from it if that should run too.
    virtual void OnFirstShown() { OnShown(); }
    virtual void OnShown() {}

    void OnFirstRun() override {
        isStart = true;
        OnFirstShown();
    }
    void OnEnabled() override {
        if (isStart) OnShown();
    }
};
