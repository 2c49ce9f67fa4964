// The collection book.
#pragma once

#include "engine/core/Component.h"

class Ctr_Book : public Component {
public:
    void CheckBookProgress() {}
};
