#pragma once

#include "config/CommunicatorForm.h"

#include <QList>
#include <QString>

#include <span>

// The checks a configuration passes before it is written to a device. The window's send
// question, `brandok-cli check`, `write` and `set` all ask this table, so they can never
// disagree. Reports switched on with nowhere to go are warnings: erased memory reads that way,
// and writing back what a device already holds must stay possible. An error means the send would
// put something wrong into the device (a report that reaches nobody, a number that is cut short, a
// value that is clipped or a character that turns into "?"); a warning names something the
// installer should look at.
namespace WriteChecks {

enum class Severity { Error, Warning };

enum class Rule {
    RecipientWithoutNumber,    // a recipient ticked for a blank phone number
    PhoneCharacters,           // a number with characters a network does not dial
    HeartbeatWithoutRecipient, // heartbeat on, nobody to receive it
    MonitoringWithoutTarget,   // monitoring reports on, no station number and no server
    ContactIdWithoutAccount,   // Contact ID reports on, no account code
    DuplicateCaller,           // a number twice in the caller list
    RightsWithoutCaller,       // rights given to a caller row without a number
    UnknownValue,              // a stored list value the window does not know; a send replaces it
    OutOfRange,                // a number outside the range of its page
    CodePage,                  // text the device's code page cannot hold
};

struct RuleInfo {
    Rule rule;
    const char *id; // stable name for scripts ("recipient-without-number")
    Severity severity;
    const char *text; // Hungarian source text, "%1" is the setting (and %2, %3 its range)
};

// Every rule, in the order findings are listed.
std::span<const RuleInfo> rules();
const RuleInfo &info(Rule rule);

struct Finding {
    Rule rule;
    Severity severity;
    QString setting; // the setting's name as `brandok-cli dump` prints it
    QString message; // in the current language
    QString id() const { return QLatin1String(info(rule).id); }
};

// `modelCode` is the device family (72 ... 76) when known, 0 when not.
QList<Finding> check(const CommunicatorForm &form, int modelCode = 0);
bool hasErrors(const QList<Finding> &findings);

// "hiba" / "figyelmeztetés" in the current language.
QString severityText(Severity severity);

} // namespace WriteChecks
