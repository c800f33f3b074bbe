// Counts the captured lines that the kxctl layer printed itself (its source
// files are named kxctl*.cpp); the device table and the codec add their own.
#pragma once

#include "linecapture.h"

#include <string>

inline int kxctlLines(const LineCapture &capture)
{
    int n = 0;
    for (const std::string &line : capture.lines())
        n += line.rfind("kxctl", 0) == 0 ? 1 : 0;
    return n;
}
