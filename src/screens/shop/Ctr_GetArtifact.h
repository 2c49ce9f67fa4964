// The reveal of an artifact.
#pragma once

#include <string>

#include "engine/core/Component.h"

class Ctr_GetArtifact : public Component {
public:
    void ShowGetNew(const std::string& /*id*/) {}
};
