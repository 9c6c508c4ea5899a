// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the start-up's time goes: with ORVAT_TRACE_START set in the environment, each step is
// printed on the error output with the milliseconds since main began (bench/startup.sh reads
// them). Otherwise nothing is printed.
void traceStart(const char* step);
