#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>

// Event records as a communicator writes them (64 bytes: code, date digits, signal, network,
// free text), and a generator of plausible logs for the virtual device.
namespace VirtualEventLog {

QByteArray record(int code, const QDateTime &time, int signal, int network,
                  QByteArrayView note = {});

// count records spread over the day that ends at `end`, oldest first: arming and disarming,
// input alarms, calls, SMS, GSM drops and returns, a restart. The same seed gives the same log.
QList<QByteArray> day(int count, const QDateTime &end, quint32 seed = 1);

// A signal history of `count` values (one every five minutes), 0-31 with the odd drop.
QByteArray signalHistory(int count, quint32 seed = 1);

} // namespace VirtualEventLog
