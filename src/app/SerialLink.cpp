/*
 * Holds the out-of-line virtual destructor of the SerialLink interface.
 */
#include "SerialLink.h"

SerialLink::~SerialLink() = default;
