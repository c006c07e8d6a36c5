#include "history/HandoverReport.h"
#include "history/SettingsCompare.h"

#include <QRegularExpression>
#include <QTest>

// The handover report's HTML, read by its texts (the interface in Hungarian: no catalogue).
class TestHandoverReport : public QObject {
    Q_OBJECT
private slots:
    void deviceDateAndSettingsByPage();
    void statusAndNewestEventsWhenRead();
};

namespace {
HandoverReport::Input sample()
{
    HandoverReport::Input in;
    in.title = QStringLiteral("Brandok");
    in.device = QStringLiteral("Orvan GSM, firmware 8.9");
    in.date = QDateTime(QDate(2026, 12, 13), QTime(7, 5));
    in.form.phones[0] = QStringLiteral("+36301234567");
    in.form.customer[0] = QStringLiteral("Kovács <b>& Társa</b>");
    in.form.pcSecurityCode = QStringLiteral("secret77");
    in.form.callers[4] = {QStringLiteral("+36201112222"), 3};
    in.form.callers[5].rights = 5; // a row without its number
    in.form.inputs[0].siren = true;
    in.form.inputs[0].type = 3;
    in.form.outputs[1].mode = 1;
    in.logo = QStringLiteral("logo.png");
    return in;
}
} // namespace

void TestHandoverReport::deviceDateAndSettingsByPage()
{
    const QString html = HandoverReport::html(sample());
    QVERIFY(html.contains("<h1>Átadási jegyzőkönyv</h1>"));
    QVERIFY(html.contains("<img src=\"logo.png\""));
    QVERIFY(html.contains("<tr><td>Eszköz</td><td>Orvan GSM, firmware 8.9</td></tr>"));
    QVERIFY(html.contains("<tr><td>Dátum</td><td>2026.12.13. 07:05</td></tr>"));
    // The settings in use under their page's caption, each page once, as the pages say them.
    const QString phonesPage = SettingsCompare::pageCaption(QStringLiteral("phones.1"));
    QCOMPARE(html.count(QStringLiteral("<h3>%1</h3>").arg(phonesPage.toHtmlEscaped())), 1);
    QVERIFY(html.contains("<td>Telefonszám 1.</td><td>+36301234567</td>"));
    QVERIFY(html.contains("<td>Szirénahang</td><td>igen</td>"));
    QVERIFY(html.contains("<td>5. sor – Telefonszám</td><td>+36201112222</td>"));
    QVERIFY(html.contains("<td>5. sor – Jogok</td><td>3</td>"));
    // A list's value reads as the entry the page shows for it.
    QVERIFY(html.contains("<td>Típus</td><td>03/ Központi késl. bemenet</td>"));
    QVERIFY(html.contains("<td>Kétállapotú (BI)</td>"));
    // Left out: empty numbers, unticked boxes, rows without their number.
    QVERIFY(!html.contains("Telefonszám 2."));
    QVERIFY(!html.contains("Invertált működés"));
    QVERIFY(!html.contains("6. sor"));
    QVERIFY(!html.contains("phones.1"));
    // Text from the configuration is text, never markup; codes are masked.
    QVERIFY(html.contains("Kovács &lt;b&gt;&amp; Társa&lt;/b&gt;"));
    QVERIFY(html.contains("<td>PC biztonsági kód</td><td>****</td>"));
    QVERIFY(!html.contains("secret77"));
    // Without a device at hand: no status, no events.
    QVERIFY(!html.contains("Modul állapot"));
    QVERIFY(!html.contains("Utolsó események"));
}

void TestHandoverReport::statusAndNewestEventsWhenRead()
{
    HandoverReport::Input in = sample();
    QByteArray status(32, '\0');
    status[1] = 1;          // registered at home
    status[3] = 21;         // signal
    status[0] = 1;          // input 1 on
    status[4] = char(0x80); // memory check passed
    const QByteArray cid = QByteArray::fromHex("05060708 0a0a0101 030a0a0a 0102030a");
    status.replace(16, 16, cid);
    in.status = StatusReport::decode(status, 100, 25);
    // The device's fixed event words read in the interface language; other names stay.
    const QStringList names = {"Nyitás", "SMS Send OK.", "OUT3", "JAMMER DETECT"};
    for (int i = 0; i < 30; ++i)
        in.events << EventRecord::Row{
            names[i % names.size()],
            QStringLiteral("2026.12.%1.   10:00:00").arg(30 - i, 2, 10, QLatin1Char('0')), "20",
            "Csatlakozva", QStringLiteral("note %1").arg(i)};
    const QString html = HandoverReport::html(in);
    QVERIFY(html.contains("<h2>Modul állapot</h2>"));
    QVERIFY(html.contains("<td>GSM Státusz:</td><td>Saját hálózatra feljelentkezve</td>"));
    QVERIFY(html.contains("<td>Bemenet 1:</td><td>BE</td>"));
    QVERIFY(html.contains(
        "<td>Utolsó CID kód:</td><td>5678, E130 Betores — partíció 00, zóna 123</td>"));
    QVERIFY(html.contains("<h2>Utolsó események</h2>"));
    // The newest events only, as many as the report lists.
    QCOMPARE(html.count(QRegularExpression("<td>note \\d+</td>")), HandoverReport::EventCount);
    QVERIFY(html.contains("<td>note 0</td>"));
    QVERIFY(!html.contains(QStringLiteral("<td>note %1</td>").arg(HandoverReport::EventCount)));
    for (const char *shown : {"<td>Nyitás</td>", "<td>SMS elküldve</td>", "<td>Kimenet 3</td>",
                              "<td>Zavaró jel észlelve</td>"})
        QVERIFY2(html.contains(QString::fromUtf8(shown)), shown);
    QVERIFY(!html.contains("SMS Send OK."));
}

QTEST_GUILESS_MAIN(TestHandoverReport)
#include "tst_handoverreport.moc"
