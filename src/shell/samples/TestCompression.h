// A sample component without behaviour.
#pragma once

#include "engine/core/Component.h"

class TestCompression final : public Component {};
