#include "history/SettingsCompare.h"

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

    const QList<SettingsCompare::Change> changes = SettingsCompare::differences(a, b);
    const QList<SettingsCompare::PageGroup> groups = SettingsCompare::byPage(changes);
    QStringList shown;
    for (const auto &g : groups) {
        QStringList names;
        for (const auto &c : g.changes)
            names << c.name;
        shown << g.caption + QStringLiteral(": ") + names.join(QLatin1Char(','));
    }
    QCOMPARE(shown, QStringList({"Telefonszámok: phones.2",
                                 "Bemenet 1.: inputs.1.smsText,autoAlarmOnPowerUp",
                                 "Kimenet 2.: outputs.2.timeSeconds",
                                 "Távfelügyelet: heartbeatCycleMinutes", "Egyéb: doorNightBlock",
                                 "Vezérlő telefonszámok: callers.42.number,callers.42.rights"}));
    QCOMPARE(changes.first().a, QString());
    QCOMPARE(changes.first().b, QStringLiteral("+36301234567"));
    QVERIFY(SettingsCompare::differences(b, b).isEmpty());
}

void TestSettingsCompare::secrets_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("masked") << "1234"
                            << "9876" << false << "****"
                            << "****";
    QTest::newRow("shown on purpose") << "1234"
                                      << "9876" << true << "1234"
                                      << "9876";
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
    QTest::newRow("five") << 5 << "phones.1, phones.2 és még 3";
}

void TestSettingsCompare::summary()
{
    QFETCH(int, count);
    CommunicatorForm a;
    CommunicatorForm b;
    for (int i = 0; i < count; ++i)
        b.phones[i] = QStringLiteral("0630111222") + QString::number(i);
    QTEST(SettingsCompare::summary(SettingsCompare::differences(a, b)), "line");
}

QTEST_GUILESS_MAIN(TestSettingsCompare)
#include "tst_settingscompare.moc"
