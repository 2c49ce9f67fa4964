// The line protocol of the playtest program, as docs/playtest.md describes it.
#pragma once

#include <string>

#include "engine/data/Json.h"

class Driver;

// Answers {"ok":true,...} or {"ok":false,"error":"..."}.
Json RunCommand(Driver& driver, const std::string& line);
