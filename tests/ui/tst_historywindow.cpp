// The history window and the compare view in the program, offscreen and in virtual time: a
// virtual communicator is read and changed, its entries are opened, saved, compared and
// restored through the window's usual send, and the device ends up byte for byte as it was.

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "history/CompareSource.h"
#include "history/HistoryStore.h"
#include "history/SettingsCompare.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorPages.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/history/CompareWindow.h"
#include "ui/history/HistoryWindow.h"

#include "config/TextCodec.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <list>
#include <memory>

namespace {

struct Program {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;
    VirtualDevice *device = nullptr;

    // The program on a virtual Orvan, its window open after the first read. The send asks
    // its question.
    bool startAndRead()
    {
        settings.write("Confirm", "0");
        settings.write("Language", "0");
        device = &devices.emplace_back(VirtualDevice::Model::Orvan, -1);
        line.attach("COM1", device);
        AppContext context{settings,  *link, time, naming, Edition{}, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
        auto *button = windows->startWindow()->findChild<QPushButton *>("startButton");
        if (!time.runUntil([&] { return button->isEnabled(); }, 10'000))
            return false;
        button->click();
        run(DeviceSearch::OpenWindowMs + 10);
        run(200);
        return runUntilIdle();
    }
    void run(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents();
    }
    bool runUntilIdle()
    {
        const bool idle =
            time.runUntil([&] { return windows->session()->engine().commandCode() == 0; }, 60'000);
        QCoreApplication::processEvents();
        return idle;
    }
    CommunicatorWindow &communicator() const { return *windows->communicatorWindow(); }
    QLineEdit *phone1() const { return communicator().findChild<QLineEdit *>("phone1"); }
    HistoryWindow &history() const { return *windows->historyWindow(); }
    CompareWindow &compare() const { return *windows->compareWindow(); }
    QString historyPath() const { return dir.filePath("settings.ini") + ".history.sqlite"; }
    // Answers the window's send question and waits for the send's end.
    bool answerSend(QMessageBox::StandardButton answer)
    {
        QMessageBox *question = nullptr;
        for (QMessageBox *box : communicator().findChildren<QMessageBox *>())
            if (box->isVisible() && box->objectName() == "question")
                question = box;
        if (!question)
            return false;
        question->button(answer)->click();
        run(200);
        return runUntilIdle();
    }
    QByteArray configuration() const { return device->memory().first(0x700); }
};

// The entry rows of the history window, top to bottom: (device caption, operation, changes).
QList<QStringList> entryRows(const HistoryWindow &window)
{
    QList<QStringList> rows;
    const QTreeWidget *tree = window.tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *device = tree->topLevelItem(i);
        for (int j = 0; j < device->childCount(); ++j)
            rows << QStringList{device->text(0), device->child(j)->text(1),
                                device->child(j)->text(3)};
    }
    return rows;
}

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    void openSaveCompareRestore();
    void compareViewSides();
    void devicesNewestFirst();
    void unreadableHistory();
};

void TestHistoryWindow::openSaveCompareRestore()
{
    Program program;
    QVERIFY(program.startAndRead());
    const QByteArray original = program.configuration();
    QCOMPARE(program.phone1()->text().remove(' '), QString("+36301234567"));

    // A change, sent with the usual question.
    program.phone1()->setText("+36309998877");
    program.communicator().menuItem("Elküldés")->trigger();
    QVERIFY(program.answerSend(QMessageBox::Yes));
    QCOMPARE(program.device->memory().sliced(256, 13), QByteArray("+36309998877\xFF"));

    QVERIFY(program.windows->historyWindow());
    QVERIFY(program.communicator().menuItem("Előzmények..."));
    program.communicator().menuItem("Előzmények...")->trigger();
    HistoryWindow &history = program.history();
    QVERIFY(history.isVisible());
    // One device, newest first, each entry with what changed against the one before.
    const QList<QStringList> rows = entryRows(history);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[0][0].startsWith("Ügyfél") || rows[0][0].contains("Orvan"),
             qPrintable(rows[0][0]));
    QCOMPARE(rows[0][1], QString("Küldés"));
    QCOMPARE(rows[1][1], QString("Olvasás"));
    QCOMPARE(rows[1][2], QString());
    HistoryStore store(program.historyPath());
    const QList<HistoryStore::Entry> entries = store.list();
    QCOMPARE(entries.size(), 2);
    const qint64 readId = entries[1].id;
    const qint64 sendId = entries[0].id;
    // The send wrote the number, and what the window's send rules settle besides; the line
    // names the first of them and counts the rest.
    const QStringList changed = entries[0].changes.split(',');
    QCOMPARE(changed.first(), QString("phones.1"));
    QCOMPARE(rows[0][2], SettingsCompare::summaryInWords(changed));
    QVERIFY(rows[0][2].startsWith("Telefonszámok: Telefonszám 1."));
    const QByteArray sent = program.configuration();

    // Save: the entry as a ".dat" file through the dialog, the configuration the read found.
    history.setCurrentId(readId);
    QCOMPARE(history.currentId(), readId);
    history.findChild<QPushButton *>("saveButton")->click();
    auto *dialog = history.findChild<QFileDialog *>("saveDialog");
    QVERIFY(dialog);
    const QString saved = program.dir.filePath("entry.dat");
    emit dialog->fileSelected(saved);
    dialog->close();
    ConfigFile file;
    QVERIFY(file.load(saved));
    QCOMPARE(QByteArrayView(file.image.bytes()).first(0x700), QByteArrayView(original));
    QCOMPARE(file.customer[ConfigFile::CustomerName], QString("Minta Kft."));

    // Open: the window shows the read's number again; nothing is sent.
    const auto requestsBefore = program.device->requestLog().size();
    history.findChild<QPushButton *>("openButton")->click();
    QCOMPARE(program.phone1()->text().remove(' '), QString("+36301234567"));
    QCOMPARE(program.device->requestLog().size(), requestsBefore);

    // Compare the send's entry with the window's content: the one number, under its page.
    history.setCurrentId(sendId);
    history.findChild<QPushButton *>("compareButton")->click();
    CompareWindow &compare = program.compare();
    QVERIFY(compare.isVisible());
    const QList<SettingsCompare::PageGroup> groups = compare.shown();
    QVERIFY(!groups.isEmpty());
    QCOMPARE(groups[0].caption, QString("Telefonszámok"));
    QCOMPARE(groups[0].changes.size(), 1);
    QCOMPARE(groups[0].changes[0].name, QString("phones.1"));
    QCOMPARE(groups[0].changes[0].a, QString("+36309998877"));
    QCOMPARE(groups[0].changes[0].b, QString("+36301234567"));

    // Another number is sent; then the send's entry is restored through the window's
    // question, declined first.
    program.phone1()->setText("+36205554433");
    program.communicator().menuItem("Elküldés")->trigger();
    QVERIFY(program.answerSend(QMessageBox::Yes));
    QCOMPARE(program.device->memory().sliced(256, 13), QByteArray("+36205554433\xFF"));
    history.reload();
    history.setCurrentId(sendId);
    history.findChild<QPushButton *>("restoreButton")->click();
    QCOMPARE(program.phone1()->text().remove(' '), QString("+36309998877"));
    QVERIFY(program.answerSend(QMessageBox::No));
    QCOMPARE(program.device->memory().sliced(256, 13), QByteArray("+36205554433\xFF"));
    history.findChild<QPushButton *>("restoreButton")->click();
    QVERIFY(program.answerSend(QMessageBox::Yes));
    // The device holds what that send left in it, byte for byte.
    const QByteArray now = program.configuration();
    for (int i = 0; i < 0x700; ++i)
        QVERIFY2(now[i] == sent[i],
                 qPrintable(
                     QString("byte %1: %2 != %3").arg(i).arg(quint8(now[i])).arg(quint8(sent[i]))));
    // The restore is an entry of its own on top, the number put back first among its changes.
    history.reload();
    const QList<QStringList> after = entryRows(history);
    QCOMPARE(after.size(), 4);
    QCOMPARE(after[0][1], QString("Küldés"));
    QVERIFY2(after[0][2].startsWith("Telefonszámok: Telefonszám 1."), qPrintable(after[0][2]));
}

void TestHistoryWindow::compareViewSides()
{
    Program program;
    QVERIFY(program.startAndRead());
    QVERIFY(program.windows->compareWindow());
    CompareWindow &compare = program.compare();
    program.communicator().menuItem("Összehasonlítás...")->trigger();
    QVERIFY(compare.isVisible());
    // A code typed into the window, against the last read: masked unless shown on purpose.
    program.communicator().pages().other->ui.smsCodeEdit->setText("4321");
    compare.refresh();
    const auto find = [&](const QString &name) -> SettingsCompare::Change {
        for (const SettingsCompare::PageGroup &g : compare.shown())
            for (const SettingsCompare::Change &c : g.changes)
                if (c.name == name)
                    return c;
        return {};
    };
    QCOMPARE(find("smsSecurityCode").a, QString("****"));
    QCOMPARE(find("smsSecurityCode").b, QString("****"));
    compare.setShowSecrets(true);
    QCOMPARE(find("smsSecurityCode").b, QString("4321"));
    QVERIFY(find("smsSecurityCode").a != QString("****"));
    compare.setShowSecrets(false);

    // All settings: the same ones as well, each marked.
    compare.setOnlyDifferences(false);
    QVERIFY(find("phones.1").name == "phones.1");
    QVERIFY(!find("phones.1").differs);
    QVERIFY(find("smsSecurityCode").differs);
    compare.setOnlyDifferences(true);

    // The read's history entry is the last read.
    HistoryStore store(program.historyPath());
    compare.choose(CompareWindow::A, CompareSource::Kind::HistoryEntry, store.list().first().id);
    compare.choose(CompareWindow::B, CompareSource::Kind::LastRead);
    QVERIFY(compare.shown().isEmpty());
    // A file against an empty device: what the file holds, against nothing.
    ConfigFile file = CompareSource::fileOf(program.windows->session()->image());
    file.image.store(272, QByteArray("+36201234599\xFF")); // phones.2
    const QString path = program.dir.filePath("changed.dat");
    QVERIFY(file.save(path));
    compare.choose(CompareWindow::A, CompareSource::Kind::File, 0, path);
    compare.choose(CompareWindow::B, CompareSource::Kind::EmptyDevice);
    QCOMPARE(find("phones.1").a, QString("+36301234567"));
    QCOMPARE(find("phones.1").b, QString());
    QCOMPARE(find("phones.2").a, QString("+36201234599"));
    QCOMPARE(compare.shown().first().caption, QString("Telefonszámok"));
    // The file against the last read: the one number (and the file's blanks for empty
    // customer fields, as the window shows them when it opens the file).
    compare.choose(CompareWindow::B, CompareSource::Kind::LastRead);
    QCOMPARE(find("phones.2").a, QString("+36201234599"));
    QCOMPARE(find("phones.2").b, QString("+36201234568"));
    for (const SettingsCompare::PageGroup &g : compare.shown())
        for (const SettingsCompare::Change &c : g.changes)
            QVERIFY2(c.name == "phones.2" || (c.name.startsWith("customer.") && c.a == " "),
                     qPrintable(c.name));
}

// Devices in the order of their newest entries; a device's rows are there when it is opened,
// or when one of its entries is asked for.
void TestHistoryWindow::devicesNewestFirst()
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath("devices.sqlite"));
    VirtualDevice device(VirtualDevice::Model::Orvan);
    MemoryImage first;
    first.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    MemoryImage other = first;
    other.store(1536, TextCodec::encode(QStringLiteral("Vadász Bt.")) + '\xFF');
    const QDateTime t(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    QString error;
    const qint64 a1 = store.add(HistoryStore::Operation::Read, first, t, {}, &error);
    const qint64 b1 = store.add(HistoryStore::Operation::Read, other, t.addSecs(60), {}, &error);
    const qint64 a2 = store.add(HistoryStore::Operation::FailedSend, first, t.addSecs(120),
                                "no answer\nblock 3", &error, "phones.1,phones.2,ringSeconds");
    QVERIFY2(a1 && b1 && a2, qPrintable(error));

    HistoryWindow window(store);
    window.setModelNames([](int family) { return QStringLiteral("model %1").arg(family); });
    window.show();
    const QTreeWidget *tree = window.tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(tree->topLevelItem(0)->text(0).startsWith("Minta Kft. / "));
    QVERIFY(tree->topLevelItem(0)->text(0).endsWith("(model 72)"));
    QVERIFY2(tree->topLevelItem(1)->text(0).startsWith("Vadász Bt. / "),
             qPrintable(tree->topLevelItem(1)->text(0)));
    const QTreeWidgetItem *newest = tree->topLevelItem(0);
    QCOMPARE(newest->childCount(), 2);
    QCOMPARE(newest->child(0)->text(1), QString("Sikertelen küldés"));
    QCOMPARE(newest->child(0)->text(3),
             QString("Telefonszámok: Telefonszám 1., Telefonszám 2. és még 1"));
    QCOMPARE(newest->child(0)->text(4), QString("no answer")); // the first line of the note
    QCOMPARE(newest->child(1)->text(1), QString("Olvasás"));
    QCOMPARE(window.currentId(), 0); // nothing chosen: nothing to open
    QVERIFY(!window.findChild<QPushButton *>("restoreButton")->isEnabled());

    QTreeWidgetItem *older = tree->topLevelItem(1);
    QCOMPARE(older->childCount(), 0);
    older->setExpanded(true);
    QCOMPARE(older->childCount(), 1);
    window.reload();
    window.setCurrentId(b1);
    QCOMPARE(window.currentId(), b1);
    QVERIFY(window.findChild<QPushButton *>("restoreButton")->isEnabled());
}

// A history file that cannot be read: the window says why and offers nothing.
void TestHistoryWindow::unreadableHistory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("garbage.sqlite");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    HistoryStore store(path);
    HistoryWindow window(store);
    window.show();
    QCOMPARE(window.tree()->topLevelItemCount(), 0);
    const QString said = window.findChild<QLabel *>("statusLabel")->text();
    QVERIFY2(said.contains("sérült") && said.contains(QDir::toNativeSeparators(path)),
             qPrintable(said));
    QVERIFY(window.findChildren<QMessageBox *>().isEmpty());
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
