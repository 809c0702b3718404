// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every benchmark reports the figures it measures against their goals as
// lines that scripts/run-bench gathers into docs/performance.md:
//   FIGURE<TAB>what<TAB>measured<TAB>goal<TAB>yes|no

#include <cstdio>
#include <string>

namespace Figures {

inline int failed = 0;

inline void Report(const std::string &what, const std::string &measured, const std::string &goal,
                   bool holds)
{
    std::printf("FIGURE\t%s\t%s\t%s\t%s\n", what.c_str(), measured.c_str(), goal.c_str(),
                holds ? "yes" : "no");
    std::fflush(stdout);
    if (!holds)
        ++failed;
}

inline std::string Format(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The exit status of a benchmark: 1 when a goal does not hold.
inline int Status()
{
    return failed == 0 ? 0 : 1;
}

} // namespace Figures
