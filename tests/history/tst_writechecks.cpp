/*
 * Tests WriteChecks::check, which inspects a CommunicatorForm before a write and returns findings.
 * Each finding carries a rule, the setting it points at, a severity and a message. cleanForm()
 * builds a form that passes every check. Each table row pairs an edit that must raise exactly one
 * finding of its rule with a near-miss edit that must raise none. rule_data() hands rule() only
 * the row index, and rule() applies both edits to fresh clean forms. It also checks the finding's
 * severity against WriteChecks::info, the message prefix, and hasErrors().
 */
#include "history/WriteChecks.h"

#include <QTest>

#include <functional>

using WriteChecks::Rule;

namespace {

// A form that passes every check: one real number that receives the heartbeat.
CommunicatorForm cleanForm()
{
    CommunicatorForm f;
    // Phone slot 0 is the single real number that the heartbeat below is sent to.
    f.phones[0] = QStringLiteral("+36301234567");
    // Without a recipient, the heartbeat would raise HeartbeatWithoutRecipient on the clean form.
    f.heartbeatSms.ticked[0] = true;
    // The derived items follow the number just set, before any check looks at the form.
    f.refreshAllPages();
    return f;
}

using Edit = std::function<void(CommunicatorForm &)>;

struct Case {
    const char *name;
    Rule rule;
    QString setting; // where the finding points
    Edit trigger;
    // The near-miss edit must produce no findings, so each rule's boundary is tested from both
    // sides.
    Edit nearMiss; // the closest edit that is fine
    // Passed to check(); only the tip/ring row sets it, and every other row checks with 0.
    int modelCode = 0;
};

// Built once on first call. rule_data() and rule() index the same vector, so an index keeps
// meaning the same row.
const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        {"recipient on a blank number", Rule::RecipientWithoutNumber, "inputs.1.sms",
         [](CommunicatorForm &f) { f.inputs[0].sms.ticked[3] = true; },
         [](CommunicatorForm &f) {
             // A number in slot 3 makes ticking recipient 3 acceptable.
             f.phones[3] = QStringLiteral("06301112222");
             f.inputs[0].sms.ticked[3] = true;
         }},
        {"recipient of an unused input", Rule::RecipientWithoutNumber, "tamper.voice",
         [](CommunicatorForm &f) { f.tamper.voice.ticked[7] = true; },
         [](CommunicatorForm &f) {
             f.tamper.type = 0; // "Nem használt": never reported
             f.tamper.voice.ticked[7] = true;
         }},
        {"phone with a dash", Rule::PhoneCharacters, "phones.2",
         [](CommunicatorForm &f) { f.phones[1] = QStringLiteral("06-30-1234567"); },
         [](CommunicatorForm &f) { f.phones[1] = QStringLiteral("+36301234567 "); }},
        {"plus inside a monitoring number", Rule::PhoneCharacters, "monitoringPhone2",
         [](CommunicatorForm &f) { f.monitoringPhone2 = QStringLiteral("06+1234"); },
         [](CommunicatorForm &f) { f.monitoringPhone2 = QStringLiteral("+361234"); }},
        {"heartbeat to nobody", Rule::HeartbeatWithoutRecipient, "heartbeatEnabled",
         [](CommunicatorForm &f) { f.heartbeatSms.ticked[0] = false; },
         [](CommunicatorForm &f) {
             f.heartbeatSms.ticked[0] = false;
             // A heartbeat voice call to phone 1 counts as a recipient in place of the SMS.
             f.heartbeatVoiceCallToPhone1 = true;
         }},
        {"monitoring report without station", Rule::MonitoringWithoutTarget,
         "inputs.2.monitoringReport",
         [](CommunicatorForm &f) {
             // The account code is present so that the missing station is the only finding.
             f.accountCode = QStringLiteral("1234");
             f.inputs[1].monitoringReport = true;
         },
         [](CommunicatorForm &f) {
             f.accountCode = QStringLiteral("1234");
             f.inputs[1].monitoringReport = true;
             // A SIA IP server with an address gives the report somewhere to go.
             f.servers[2].protocol = ServerBlock::SiaIp;
             f.servers[2].address = QStringLiteral("192.0.2.10");
         }},
        {"Contact ID without account code", Rule::ContactIdWithoutAccount, "openCloseContactId",
         [](CommunicatorForm &f) {
             f.monitoringPhone1 = QStringLiteral("0612345678");
             f.openCloseContactId = true;
         },
         [](CommunicatorForm &f) {
             f.monitoringPhone1 = QStringLiteral("0612345678");
             f.openCloseContactId = true;
             // Taking the account from tip/ring satisfies the rule without a set code.
             f.accountFromTipRing = true;
         }},
        {"tip/ring where the send uses the set code", Rule::ContactIdWithoutAccount,
         "heartbeatContactId",
         [](CommunicatorForm &f) {
             f.monitoringPhone1 = QStringLiteral("0612345678");
             f.heartbeatContactId = true;
             // With model 72, tip/ring is set and still raises the finding, so it does not stand
             // in for the code here.
             f.accountFromTipRing = true;
         },
         [](CommunicatorForm &f) {
             f.monitoringPhone1 = QStringLiteral("0612345678");
             f.heartbeatContactId = true;
             // A code that includes the letter B passes for this model.
             f.accountCode = QStringLiteral("12B4");
         },
         72},
        {"caller twice", Rule::DuplicateCaller, "callers.6.number",
         [](CommunicatorForm &f) {
             f.callers[0].number = QStringLiteral("06301112222");
             // The same number in rows 1 and 6. The finding points at the later row,
             // callers.6.number.
             f.callers[5].number = QStringLiteral("06301112222");
         },
         [](CommunicatorForm &f) {
             f.callers[0].number = QStringLiteral("06301112222");
             // Numbers differing only in the last digit are not duplicates.
             f.callers[5].number = QStringLiteral("06301112223");
         }},
        {"rights on an empty caller row", Rule::RightsWithoutCaller, "callers.4.rights",
         [](CommunicatorForm &f) { f.callers[3].rights = 0x01; },
         [](CommunicatorForm &f) {
             // Rights are fine once the row also holds a number.
             f.callers[3] = {QStringLiteral("06301112222"), 0x01};
         }},
        {"output mode the window does not know", Rule::UnknownValue, "outputs.3.mode",
         [](CommunicatorForm &f) { f.outputs[2].mode = -1; },
         [](CommunicatorForm &f) { f.outputs[2].mode = OutputSettings::GsmFault; }},
        {"ring time too long", Rule::OutOfRange, "ringSeconds",
         [](CommunicatorForm &f) { f.ringSeconds = 181; },
         [](CommunicatorForm &f) { f.ringSeconds = 180; }},
        {"output time zero", Rule::OutOfRange, "outputs.4.timeSeconds",
         [](CommunicatorForm &f) { f.outputs[3].timeSeconds = 0; },
         [](CommunicatorForm &f) { f.outputs[3].timeSeconds = 65535; }},
        {"server port below 1", Rule::OutOfRange, "servers.1.port",
         [](CommunicatorForm &f) { f.servers[0].port = QStringLiteral("-1"); },
         [](CommunicatorForm &f) { f.servers[0].port = QStringLiteral("1"); }},
        {"server port above 65535", Rule::OutOfRange, "servers.3.port",
         [](CommunicatorForm &f) { f.servers[2].port = QStringLiteral("99999"); },
         [](CommunicatorForm &f) { f.servers[2].port = QStringLiteral("65535"); }},
        {"server port zero", Rule::OutOfRange, "servers.2.port",
         [](CommunicatorForm &f) { f.servers[1].port = QStringLiteral("0"); },
         [](CommunicatorForm &f) { f.servers[1].port = QStringLiteral(" "); }},
        {"server port that is not a number", Rule::OutOfRange, "servers.4.port",
         [](CommunicatorForm &f) { f.servers[3].port = QStringLiteral("80a"); },
         [](CommunicatorForm &f) { f.servers[3].port = QString(5, QChar(0)); }},
        {"text outside the code page", Rule::CodePage, "inputs.2.smsText",
         [](CommunicatorForm &f) { f.inputs[1].smsText = QStringLiteral("Riasztás \u20AC\u00F1"); },
         [](CommunicatorForm &f) { f.inputs[1].smsText = QStringLiteral("Riasztás \u20AC őű"); }},
        {"text holding the field's end byte", Rule::CodePage, "heartbeatText",
         [](CommunicatorForm &f) { f.heartbeatText = QStringLiteral("Életjel \u02D9"); },
         [](CommunicatorForm &f) { f.heartbeatText = QStringLiteral("Életjel ÁÉÍÓÖŐÚÜŰ"); }},
    };
    return all;
}

} // namespace

// The checks before a write: every rule has a form that triggers it and a close one that
// does not.
class TestWriteChecks : public QObject {
    Q_OBJECT
private slots:
    void cleanFormPasses();
    void rule_data();
    void rule();
};

void TestWriteChecks::cleanFormPasses()
{
    const QList<WriteChecks::Finding> findings = WriteChecks::check(cleanForm());
    // QList::value returns a default Finding when the list is empty, so the failure text is empty
    // only if the check passes.
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0).message));
}

void TestWriteChecks::rule_data()
{
    QTest::addColumn<int>("index");
    // Rows carry only an index; the case itself, with its std::function edits, stays in the static
    // table.
    for (int i = 0; i < int(cases().size()); ++i)
        QTest::newRow(cases()[i].name) << i;
}

void TestWriteChecks::rule()
{
    QFETCH(int, index);
    const Case &c = cases()[index];

    CommunicatorForm triggered = cleanForm();
    c.trigger(triggered);
    // The row's modelCode matters only for the tip/ring case.
    const QList<WriteChecks::Finding> findings = WriteChecks::check(triggered, c.modelCode);
    // Exactly one finding: the trigger edit must not set off any other rule on the clean form.
    QCOMPARE(findings.size(), 1);
    const WriteChecks::Finding &f = findings.first();
    QCOMPARE(f.rule, c.rule);
    QCOMPARE(f.setting, c.setting);
    QCOMPARE(f.severity, WriteChecks::info(c.rule).severity);
    // The message names the setting and leaves no placeholder behind.
    QVERIFY(f.message.startsWith(c.setting + QStringLiteral(": ")));
    QVERIFY2(!f.message.contains(QLatin1Char('%')), qPrintable(f.message));
    // hasErrors() is true exactly when the single finding's rule has Error severity.
    QCOMPARE(WriteChecks::hasErrors(findings),
             WriteChecks::info(c.rule).severity == WriteChecks::Severity::Error);

    // A new clean form, so nothing from the trigger edit carries into the near-miss check.
    CommunicatorForm fine = cleanForm();
    c.nearMiss(fine);
    const QList<WriteChecks::Finding> none = WriteChecks::check(fine, c.modelCode);
    QVERIFY2(none.isEmpty(), qPrintable(none.value(0).message));
}

QTEST_GUILESS_MAIN(TestWriteChecks)
#include "tst_writechecks.moc"
