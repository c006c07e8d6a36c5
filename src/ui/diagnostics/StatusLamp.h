#pragma once

#include "diagnostics/StatusReport.h"

#include <QPixmap>

// The program's own indicator pictures: a lit green lamp, a dark lamp, and a neutral grey one
// for an input the model does not have.
namespace StatusLamp {
QPixmap picture(StatusReport::Lamp lamp, int size = 18);
}
