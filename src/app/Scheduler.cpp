/*
 * Holds the out-of-line virtual destructors of SchedulerTimer and Scheduler.
 */
#include "Scheduler.h"

SchedulerTimer::~SchedulerTimer() = default;
Scheduler::~Scheduler() = default;
