// Brandok, the full edition.

#include "i18n/Edition.h"
#include "main/program/ProgramMain.h"

// Runs the shared program entry with the build's edition values and version, returning its exit
// code.
int main(int argc, char *argv[])
{
    return runProgram(argc, argv,
                      Edition{BRANDOK_BRAND_CODE, BRANDOK_EDITION_VARIANT, BRANDOK_REDUCED},
                      PROGRAM_VERSION);
}
