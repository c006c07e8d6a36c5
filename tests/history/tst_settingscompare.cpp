/*
 * Tests SettingsCompare, which compares two CommunicatorForm values setting by setting.
 * differences() lists each changed setting by name, with its old and new text, and byPage() groups
 * those changes under page captions. summary() shortens a list of changes, or of bare names, to
 * one line, and all() returns every setting with a differs flag. Names count from one while the
 * form's arrays count from zero, so phones[1] is reported as "phones.2". Secret values show as
 * "****" unless the caller passes true to show them.
 */
#include "config/FormSettings.h"
#include "history/SettingsCompare.h"

#include <QSet>
#include <QTest>

// Two configurations compared by setting names, grouped by page, secrets masked.
class TestSettingsCompare : public QObject {
    Q_OBJECT
private slots:
    void groupedByPage();
    void secrets_data();
    void secrets();
    void summary_data();
    void summary();
    void allSettings();
};

void TestSettingsCompare::groupedByPage()
{
    CommunicatorForm a;
    CommunicatorForm b = a;
    b.phones[1] = QStringLiteral("+36301234567");
    b.inputs[0].smsText = QStringLiteral("Betörés");
    b.autoAlarmOnPowerUp = true; // shown on the first input's page
    b.outputs[1].timeSeconds = 90;
    b.heartbeatCycleMinutes = 60; // a heartbeat setting of the monitoring page
    b.callers[41].number = QStringLiteral("06301112222");
    b.doorNightBlock = true;
    // The greyed-out recipient items follow the numbers: not a difference of their own.
    a.refreshAllPages();
    b.refreshAllPages();

    // Groups come back in page order, and within a page in the order differences() found the
    // changes. The expected list below depends on both orders.
    const QList<SettingsCompare::Change> changes = SettingsCompare::differences(a, b);
    const QList<SettingsCompare::PageGroup> groups = SettingsCompare::byPage(changes);
    QStringList shown;
    for (const auto &g : groups) {
        QStringList names;
        for (const auto &c : g.changes)
            names << c.name;
        shown << g.caption + QStringLiteral(": ") + names.join(QLatin1Char(','));
    }
    // Only callers[41].number was assigned, yet the expectation lists callers.42.rights as well.
    // Both names are reported for that row after refreshAllPages().
    QCOMPARE(shown, QStringList({"Telefonszámok: phones.2",
                                 "Bemenet 1.: inputs.1.smsText,autoAlarmOnPowerUp",
                                 "Kimenet 2.: outputs.2.timeSeconds",
                                 "Távfelügyelet: heartbeatCycleMinutes", "Egyéb: doorNightBlock",
                                 "Vezérlő telefonszámok: callers.42.number,callers.42.rights"}));
    // A phone left blank in the default form compares as an empty string, not as a missing value.
    QCOMPARE(changes.first().a, QString());
    QCOMPARE(changes.first().b, QStringLiteral("+36301234567"));
    // A form compared with itself yields no changes at all.
    QVERIFY(SettingsCompare::differences(b, b).isEmpty());
}

void TestSettingsCompare::secrets_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // A secret is masked with four stars whatever its length.
    QTest::newRow("masked") << "1234"
                            << "9876" << false << "****"
                            << "****";
    QTest::newRow("shown on purpose") << "1234"
                                      << "9876" << true << "1234"
                                      << "9876";
    // An empty old value stays empty rather than being masked, so it remains visible that there
    // was no password before.
    QTest::newRow("set where none was") << ""
                                        << "9876" << false << ""
                                        << "****";
}

void TestSettingsCompare::secrets()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, show);
    CommunicatorForm a;
    CommunicatorForm b;
    a.servers[2].password = before;
    b.servers[2].password = after;
    // servers[2] is the third block, hence the name "servers.3.password". The secret flag is set
    // whether or not the value is shown.
    const QList<SettingsCompare::Change> changes = SettingsCompare::differences(a, b, show);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().name, QStringLiteral("servers.3.password"));
    QVERIFY(changes.first().secret);
    QTEST(changes.first().a, "a");
    QTEST(changes.first().b, "b");
}

void TestSettingsCompare::summary_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("one") << 1 << "phones.1";
    QTest::newRow("two") << 2 << "phones.1, phones.2";
    // The line names at most two settings. The rest are counted after the phrase, so five changes
    // give two names plus 3.
    QTest::newRow("five") << 5 << "phones.1, phones.2 és még 3";
}

void TestSettingsCompare::summary()
{
    QFETCH(int, count);
    CommunicatorForm a;
    CommunicatorForm b;
    // Each assigned number is distinct, so every one of the first count phones differs from the
    // default form.
    for (int i = 0; i < count; ++i)
        b.phones[i] = QStringLiteral("0630111222") + QString::number(i);
    const QList<SettingsCompare::Change> changes = SettingsCompare::differences(a, b);
    QTEST(SettingsCompare::summary(changes), "line");
    // A history entry keeps the names only; its line is the same.
    QStringList names;
    for (const auto &c : changes)
        names << c.name;
    // The overload that takes only names must give the same line, so an entry keeping just names
    // reads the same as a live comparison.
    QTEST(SettingsCompare::summary(names), "line");
}

// "All settings": every one, the differing ones marked exactly as differences() finds them,
// codes masked the same way.
void TestSettingsCompare::allSettings()
{
    CommunicatorForm a;
    CommunicatorForm b;
    b.phones[1] = QStringLiteral("+36301112222");
    b.smsSecurityCode = QStringLiteral("1234");
    b.inputs[2].smsText = QStringLiteral("Betörés");
    const QList<SettingsCompare::Change> all = SettingsCompare::all(a, b);
    QSet<QString> differing;
    for (const auto &c : all)
        if (c.differs)
            differing.insert(c.name);
    QSet<QString> expected;
    for (const auto &c : SettingsCompare::differences(a, b))
        expected.insert(c.name);
    QCOMPARE(differing, expected);
    qsizetype named = 0;
    // all() leaves out settings whose names end in ".disabled", so the expected size counts every
    // other setting from FormSettings::list.
    for (const FormSettings::Setting &s : FormSettings::list(a))
        named += s.name.endsWith(QLatin1String(".disabled")) ? 0 : 1;
    QCOMPARE(all.size(), named);
    for (const auto &c : all) {
        if (c.name == QLatin1String("smsSecurityCode")) {
            QVERIFY(c.secret);
            // The code is masked even though it differs.
            QCOMPARE(c.b, QStringLiteral("****"));
        }
        // Settings that do not differ must show the same text on both sides.
        if (!c.differs)
            QCOMPARE(c.a, c.b);
    }
    bool shown = false;
    // Passing true shows the real code instead of the mask.
    for (const auto &c : SettingsCompare::all(a, b, true))
        shown = shown || (c.name == QLatin1String("smsSecurityCode") && c.b == "1234");
    QVERIFY(shown);
}

QTEST_GUILESS_MAIN(TestSettingsCompare)
#include "tst_settingscompare.moc"
