#include "playtest/Driver.h"
