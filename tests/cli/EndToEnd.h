#pragma once

#include <QTest>

// The tool's tests run in virtual time. The few that run the whole way against brandok-devsim
// on a terminal, in real time, run only in their own ctest entry (labelled slow), which sets
// this variable.
#define END_TO_END_ONLY                                                                            \
    do {                                                                                           \
        if (!qEnvironmentVariableIsSet("BRANDOK_END_TO_END"))                                      \
            QSKIP("end to end against brandok-devsim: runs in the slow-labelled entry");           \
    } while (false)
