#pragma once

struct Edition;

// The whole program of a deliverable: settings, windows, command-line options and the event
// loop. Each deliverable's main fixes its Edition and version and calls this.
int runProgram(int argc, char *argv[], const Edition &edition, const char *version);
