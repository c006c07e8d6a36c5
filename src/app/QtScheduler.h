#pragma once

#include "Scheduler.h"

#include <QElapsedTimer>

// The program's scheduler: precise QTimers on the UI thread.
class QtScheduler : public Scheduler {
public:
    QtScheduler();
    std::unique_ptr<SchedulerTimer> createTimer() override;
    qint64 elapsedMs() const override;

    static QtScheduler &instance();

private:
    QElapsedTimer m_started;
};
