// What an installer types, clicks and pastes into the communicator window is what a send
// writes, and what the window shows before a send is what the device gets.
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"

#include "app/Clock.h"
#include "app/SettingsStore.h"
#include "link/MemoryMap.h"
#include "session/CommunicatorSession.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/config/FormBinder.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

namespace M = MemoryMap;

struct WindowRig {
    QTemporaryDir dir;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2015, 3, 1), QTime(12, 0))};
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    CommunicatorWindow *window = nullptr;
    CommunicatorSession session{*link, time, clock, environment()};
    CommunicatorWindow view{session, settings, BrandRecord::forCode(1)};

    WindowRig() { window = &view; }

    CommandEngine::Environment environment()
    {
        CommandEngine::Environment env;
        env.prepareSend = [this](MemoryImage &image) { window->packInto(image); };
        return env;
    }
    QLineEdit *phone(int i) const
    {
        const auto &ui = view.pages().phoneNumbers->ui;
        return std::array{ui.phone1, ui.phone2, ui.phone3, ui.phone4,
                          ui.phone5, ui.phone6, ui.phone7, ui.phone8}[i];
    }
    void showPage(const QString &caption)
    {
        view.findChild<QTabWidget *>(QStringLiteral("pages"))->setCurrentWidget(view.page(caption));
    }
    QMessageBox *openQuestion() const
    {
        for (QMessageBox *box : view.findChildren<QMessageBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // The bytes a send writes for phone number i: its characters and the 0xFF that ends it.
    QByteArray storedPhone(int i, qsizetype length)
    {
        view.packInto(session.image());
        return session.image().bytes().mid(M::Phones + M::PhoneWidth * i,
                                           std::min<qsizetype>(length + 1, M::PhoneWidth));
    }
};

// A number as stored: its characters, then 0xFF unless it fills all 16 places.
QByteArray phoneBytes(const QByteArray &number)
{
    return number.size() < M::PhoneWidth ? number + char(0xFF) : number;
}

} // namespace

class TestCommunicatorInput : public QObject {
    Q_OBJECT
private slots:
    void clickIntoEmptyPhoneAndType();
    void phoneKeepsWhatItMayHold_data();
    void phoneKeepsWhatItMayHold();
    void pastedPhone();
    void codeFieldKeepsWhatItMayHold_data();
    void codeFieldKeepsWhatItMayHold();
    void blankNumbersShowUnticked();
    void sendNamesListsWithoutSelection();
    void statusFeedback();
};

// A click anywhere in an empty field puts the cursor after its text: the "+" is taken in the
// first place, and the number lands in the device as typed.
void TestCommunicatorInput::clickIntoEmptyPhoneAndType()
{
    WindowRig rig;
    rig.showPage(QStringLiteral("Telefonszámok"));
    rig.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.view));
    QLineEdit *field = rig.phone(0);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QTest::keyClicks(field, QStringLiteral("+36301234567"));
    QCOMPARE(field->text(), QStringLiteral("+36301234567"));
    QCOMPARE(field->displayText(), QStringLiteral("+36301234567"));
    QCOMPARE(rig.storedPhone(0, 12), phoneBytes("+36301234567"));
    QCOMPARE(rig.view.form().phones[0], QStringLiteral("+36301234567"));

    // A click into the middle of a shorter number also lands behind it.
    QLineEdit *second = rig.phone(1);
    second->setText(QStringLiteral("06"));
    QTest::mouseClick(second, Qt::LeftButton, {},
                      QPoint(second->width() - 4, second->height() / 2));
    QTest::keyClicks(second, QStringLiteral("301"));
    QCOMPARE(rig.storedPhone(1, 5), phoneBytes("06301"));
}

void TestCommunicatorInput::phoneKeepsWhatItMayHold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("noted");
    QTest::newRow("number") << "+36301234567"
                            << "+36301234567" << false;
    QTest::newRow("sixteen digits") << "0123456789012345"
                                    << "0123456789012345" << false;
    QTest::newRow("seventeenth dropped") << "01234567890123456"
                                         << "0123456789012345" << true;
    QTest::newRow("plus and fifteen digits") << "+0123456789012345"
                                             << "+012345678901234" << true;
    QTest::newRow("letters") << "+36a30b1"
                             << "+36301" << true;
    QTest::newRow("blank inside") << "+3630 123"
                                  << "+3630123" << true;
    QTest::newRow("second plus") << "+36+30"
                                 << "+3630" << true;
    QTest::newRow("plus later") << "36+"
                                << "36" << true;
}

// Whatever is typed, the field shows only what a send writes, and says when it left out a key.
void TestCommunicatorInput::phoneKeepsWhatItMayHold()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, noted);
    WindowRig rig;
    QLineEdit *field = rig.phone(3);
    field->setFocus();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
    QCOMPARE(rig.storedPhone(3, shown.size()), phoneBytes(shown.toLatin1()));
    QCOMPARE(rig.view.statusPanel(3).isEmpty(), !noted);
}

// A paste of text with letters and line breaks keeps the digits, in place, and says so.
void TestCommunicatorInput::pastedPhone()
{
    WindowRig rig;
    rig.showPage(QStringLiteral("Telefonszámok"));
    rig.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.view));
    QLineEdit *field = rig.phone(2);
    field->setText(QStringLiteral("+3699"));
    field->setFocus();
    field->setCursorPosition(3);
    QApplication::clipboard()->setText(QStringLiteral("Tel: 30\n12-34\r\n567 (mobil)"));
    if (QApplication::clipboard()->text().isEmpty())
        QSKIP("no clipboard on this platform");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("+3630123456799"));
    QCOMPARE(field->cursorPosition(), 12);
    QVERIFY(!rig.view.statusPanel(3).isEmpty());
    QCOMPARE(rig.storedPhone(2, 14), phoneBytes("+3630123456799"));
}

void TestCommunicatorInput::codeFieldKeepsWhatItMayHold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("noted");
    QTest::newRow("digits") << "1302"
                            << "1302" << QByteArray("\x01\x03\x0A\x02") << false;
    QTest::newRow("hex in small letters") << "0bcf"
                                          << "0BCF" << QByteArray("\x0A\x0B\x0C\x0F") << false;
    QTest::newRow("any digit and empty") << "12?x"
                                         << "12?x" << QByteArray("\x01\x02\x3F\xFF") << false;
    QTest::newRow("letters dropped") << "1g2h3"
                                     << "123" << QByteArray("\x01\x02\x03\xFF") << true;
    QTest::newRow("too long") << "123456"
                              << "1234" << QByteArray("\x01\x02\x03\x04") << true;
}

// The account code keeps what a Contact ID digit byte can stand for, four places at most.
void TestCommunicatorInput::codeFieldKeepsWhatItMayHold()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(bool, noted);
    WindowRig rig;
    QLineEdit *field = rig.view.pages().monitoring->ui.accountEdit;
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
    QCOMPARE(rig.view.statusPanel(3).isEmpty(), !noted);
    rig.view.packInto(rig.session.image());
    QCOMPARE(rig.session.image().bytes().mid(M::AccountCode, 4), stored);
}

// A recipient whose number is blank shows unticked, as the send will write it.
void TestCommunicatorInput::blankNumbersShowUnticked()
{
    WindowRig rig;
    CommunicatorForm form;
    form.phones[0] = QStringLiteral("+36301111111");
    form.inputs[0].sms.setMask(0x03);   // phones 1 and 2; phone 2 is blank
    form.inputs[0].voice.setMask(0x02); // phone 2 only
    rig.view.binder().toWidgets(form);
    rig.showPage(QStringLiteral("Bemenetek"));
    const auto &input = rig.view.pages().inputs[0]->ui;
    QCOMPARE(input.smsList->item(0)->checkState(), Qt::Checked);
    QCOMPARE(input.smsList->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(input.voiceList->item(1)->checkState(), Qt::Unchecked);
    rig.view.packInto(rig.session.image());
    const int record = M::eventRecord(M::RecordInput1);
    QCOMPARE(rig.session.image().at(record + 1) & 0x03, 0x01);

    // A number cleared after a tick: the tick goes when the page is shown again.
    input.smsList->item(0)->setCheckState(Qt::Checked);
    rig.phone(0)->clear();
    rig.showPage(QStringLiteral("Telefonszámok"));
    rig.showPage(QStringLiteral("Bemenetek"));
    QCOMPARE(input.smsList->item(0)->checkState(), Qt::Unchecked);
}

// Lists that cannot show the device's value are named in the send question with what the send
// writes instead, and the send writes exactly that.
void TestCommunicatorInput::sendNamesListsWithoutSelection()
{
    WindowRig rig;
    MemoryImage &image = rig.session.image();
    image.set(M::eventRecord(M::RecordInput1), 0x2A | 0x80); // a type the list does not offer
    image.set(M::LineSimulatorMode, 7);
    image.set(M::FirmwareVersion, 90);
    rig.view.unpackFrom(image, true);
    QCOMPARE(rig.view.pages().inputs[0]->ui.typeCombo->currentIndex(), -1);
    rig.view.findChild<QPushButton *>(QStringLiteral("sendButton"))->click();
    QMessageBox *question = rig.openQuestion();
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Biztosan el akarja küldeni az adatokat?"));
    const QString details = question->informativeText();
    QVERIFY2(details.contains(QStringLiteral("Bemenet 1./Típus: a tárolt érték marad (42)")),
             qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral(
                 "Vonalszimulátor/Vonalszimulátor működési mód: a tárolt érték marad (7)")),
             qPrintable(details));
    QVERIFY2(!details.contains(QStringLiteral("Bemenet 2.")), qPrintable(details));
    question->button(QMessageBox::Yes)->click();
    QVERIFY(rig.session.engine().commandCode() != 0);
    QCOMPARE(image.at(M::eventRecord(M::RecordInput1)), 0x2A | 0x80);
    QCOMPARE(image.at(M::LineSimulatorMode), 7);
}

// Until the device has told its version the firmware is unknown and Read/Send wait; a saved
// file is confirmed by name, and the confirmation follows a language change.
void TestCommunicatorInput::statusFeedback()
{
    WindowRig rig;
    CommandEngine &engine = rig.session.engine();
    auto *read = rig.view.findChild<QPushButton *>(QStringLiteral("readButton"));
    auto *send = rig.view.findChild<QPushButton *>(QStringLiteral("sendButton"));
    rig.view.prepareForOpening(72);
    QCOMPARE(rig.view.statusPanel(2), QString::fromUtf8("Firmware: –"));
    QVERIFY(!read->isEnabled());
    QVERIFY(!send->isEnabled());
    engine.setFirmwareVersion(87);
    emit engine.transferButtonsEnabled(true);
    emit engine.versionChecked(87);
    QCOMPARE(rig.view.statusPanel(2), QStringLiteral("Firmware: 8.7"));
    QVERIFY(read->isEnabled() && send->isEnabled());
    rig.view.prepareForOpening(72); // a later opening keeps what the device said
    QVERIFY(read->isEnabled());

    const QString path = rig.dir.filePath(QStringLiteral("ügyfél.dat"));
    QVERIFY(rig.view.saveConfigFile(path));
    QCOMPARE(rig.view.statusPanel(3), QString::fromUtf8("Fájl mentve: ügyfél.dat"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/brandok_en")));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    QCOMPARE(rig.view.statusPanel(3), QString::fromUtf8("File saved: ügyfél.dat"));
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    QVERIFY(rig.view.openConfigFile(path));
    QCOMPARE(rig.view.statusPanel(3), QString::fromUtf8("Fájl megnyitva: ügyfél.dat"));

    // Without a device the panel says so, and nothing waits for a version.
    WindowRig demo;
    demo.session.engine().setDemoMode(true);
    demo.view.prepareForOpening(72);
    QVERIFY(demo.view.statusPanel(2).contains(QStringLiteral("DEMO")));
    QVERIFY(demo.view.findChild<QPushButton *>(QStringLiteral("readButton"))->isEnabled());
}

QTEST_MAIN(TestCommunicatorInput)
#include "tst_communicatorinput.moc"
