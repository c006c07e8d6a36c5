#pragma once

#include "config/CommunicatorForm.h"

#include <QList>
#include <QString>

// What a send will change on the device, setting by setting: the device's configuration as
// it last was (a read, or the file opened) against what the send writes. The send rules
// (recipients of blank numbers unticked, the GPRS account choice of some models, the own
// codes, the RX level, the refreshed event texts) change settings the user did not touch;
// those are marked, so that the send question and `brandok-cli write` say every change.
namespace SendChanges {

struct Change {
    QString name;        // "inputs.1.smsText"
    QString before;      // as the device holds it ("****" for a secret that is set)
    QString after;       // as the send writes it
    bool byRule = false; // the send rules put this value, not the user
};

// `device`: the configuration the device holds; `sent`: the configuration of the bytes the send
// writes (decoded the way `device` was); `edited`: the form as the user left it, before the
// send rules, and `edits` the settings the user changed in it. A change is the user's when the
// user changed that setting and it goes out as the user left it; any other is the rules'.
QList<Change> list(const CommunicatorForm &device, const CommunicatorForm &sent,
                   const CommunicatorForm &edited, const QStringList &edits);

// The list grouped by page, a line a setting, in the interface language:
// "Bemenet 1.\n  SMS szöveg: Riasztás → (üres) (küldési szabály)".
QString text(const QList<Change> &changes);

// How many settings change and how many of them by the rules; or that none changes.
QString headline(const QList<Change> &changes);

} // namespace SendChanges
