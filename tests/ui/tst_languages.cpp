#include "BuildCodes.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/TextCodec.h"
#include "i18n/LanguageList.h"
#include "ui/app/LanguageSwitcher.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {
using Stored = std::map<QString, QString>;

// The program's windows on a virtual line and virtual time, with the brand's settings key in
// a temporary INI file.
struct AppRig {
    explicit AppRig(const Stored &stored = {}, int brandCode = 1)
        : brand(BrandRecord::forCode(brandCode)),
          settings(SettingsStore::brandKey(brand.readerTitle, iniFile()))
    {
        for (const auto &[name, value] : stored)
            settings.write(name, value);
        line.addPort("COM1");
    }

    QTemporaryDir dir;
    BrandRecord brand;
    SettingsStore settings;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;

    QString iniFile() const { return dir.filePath("settings.ini"); }
    void start()
    {
        AppContext context{settings, *link, time, naming, Edition{}, brand, dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
    }
    void advance(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents(); // language changes are posted events
    }
    // The try-out of model 1: the communicator window opens and runs its activation.
    void openCommunicator()
    {
        startWindow().findChild<QAbstractButton *>("tryOutButton1")->click();
        advance(DeviceSearch::OpenWindowMs);
    }
    StartWindow &startWindow() const { return *windows->startWindow(); }
    CommunicatorWindow &communicator() const { return *windows->communicatorWindow(); }
    QAction *menuItem(const char *designed) const
    {
        return communicator().menuItem(QString::fromUtf8(designed));
    }
    QList<QAction *> languageItems() const
    {
        return menuItem("Nyelv (Language)")->menu()->actions();
    }
    int checkedLanguage() const
    {
        const QList<QAction *> items = languageItems();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked())
                return i;
        return -1;
    }
    // A choice in the communicator window's language menu.
    void chooseInMenu(int code)
    {
        languageItems().at(code)->trigger();
        QCoreApplication::processEvents();
    }
};

// Every text of the two windows a user reads, by where it stands.
using Texts = std::map<QString, QString>;

QString whereIs(const QObject *object, const QObject *root)
{
    QStringList parts;
    for (; object && object != root; object = object->parent()) {
        QString name = object->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(object->parent() ? object->parent()->children().indexOf(
                                                          const_cast<QObject *>(object))
                                                    : 0);
        parts.prepend(name);
    }
    return root->objectName() + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

Texts textsOf(const QList<QWidget *> &roots)
{
    Texts texts;
    const auto add = [&texts](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts[where] = text;
    };
    for (QWidget *root : roots) {
        add(root->objectName() + QStringLiteral(":title"), root->windowTitle());
        for (QWidget *w : root->findChildren<QWidget *>()) {
            const QString where = whereIs(w, root);
            if (auto *label = qobject_cast<QLabel *>(w))
                add(where, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(where, button->text());
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                add(where, group->title());
            else if (auto *tabs = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    add(where + QStringLiteral(":tab%1").arg(i), tabs->tabText(i));
            else if (auto *list = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < list->count(); ++i)
                    add(where + QStringLiteral(":item%1").arg(i), list->itemText(i));
        }
        for (QAction *action : root->findChildren<QAction *>())
            add(whereIs(action, root) + QStringLiteral(":action"), action->text());
    }
    return texts;
}

// Texts that read the same in every language: the brand's names, the language captions, port
// names, numbers and measures, the technical words and the texts designed in English.
bool sameInEveryLanguage(const QString &text, const BrandRecord &brand)
{
    static const QStringList words = {
        // technical words
        "GPS",
        "SMS",
        "GSM",
        "GPRS",
        "CID/SMS",
        "SIA-IP",
        "ENIGMA",
        "MPK_GPS",
        "TCP",
        "UDP",
        "APN:",
        "Datanet APN",
        "DNS1:",
        "DNS2:",
        "Port:",
        "USB",
        "Bluetooth",
        "Internet",
        "internet",
        "net",
        "Tamper",
        "Tamper:",
        "Anti-Jammer",
        "Admin",
        "Monitor",
        "Monitor+AT",
        "ON",
        "OFF",
        "AUTO",
        // designed in English
        "Help",
        "Special command",
        "Event DELETE",
        "Reset GSM",
        "GSM test",
        "SMS test",
        "IMEI number",
        "Firmware Download",
        "PC security code",
        "Test CALL",
        "Memory load",
        "Fast start",
        "door",
        "Phone",
        "Open/Close",
        "Direct DTMF Control",
        "Send_256",
        "Read_256",
        "FPGA_VER2",
        "FPGA_QZEN",
        "Phone Line RESET",
        "FPGA download teszt",
        "BUS panel",
        "Voice_MENU download",
        "Voice_MENU_download",
        "ALL download",
        "DTMF",
        "Firmware",
        // the engine's resend count
        "TX_re_semd: 0",
        // the port help button's sign
        "?",
    };
    static const QRegularExpression number(QStringLiteral("^[-+\\d.,: ]*(V|°C|%)?$"));
    static const QRegularExpression named(
        QStringLiteral("^(COM\\d+|\\\\\\\\\\.\\\\COM\\d+|Phone\\d|version: [\\d.]+)$"));
    if (words.contains(text) || number.match(text).hasMatch() || named.match(text).hasMatch())
        return true;
    if (text == brand.readerTitle ||
        std::find(brand.modelNames.begin(), brand.modelNames.end(), text) != brand.modelNames.end())
        return true;
    for (int code = 0; code < LanguageList::Count; ++code)
        if (text == LanguageList::caption(code))
            return true;
    return false;
}

// Words a language shares with Hungarian.
bool sharedWithHungarian(int code, const QString &text)
{
    static const std::multimap<int, QString> shared = {
        {2, "Protokoll:"},
        {3, "Zóna"},
        {7, "Zóna"},
    };
    const auto [from, to] = shared.equal_range(code);
    return std::any_of(from, to, [&text](const auto &entry) { return entry.second == text; });
}

void addLanguageCodes()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code < LanguageList::Count; ++code)
        QTest::newRow(qPrintable(LanguageList::caption(code))) << code;
}

QList<QWidget *> translatedWindows(const AppRig &rig)
{
    return {&rig.startWindow(), &rig.communicator()};
}
} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    // Every language replaces every designed text, except those that read the same in every
    // language; Hungarian, chosen in the menu after German, puts every designed text back.
    void noDesignedTextLeft_data() { addLanguageCodes(); }
    void noDesignedTextLeft()
    {
        QFETCH(int, code);
        AppRig rig;
        rig.start();
        const Texts designed = textsOf(translatedWindows(rig));
        QVERIFY(designed.size() > 300);

        QStringList left;
        if (code == 0) {
            rig.chooseInMenu(2);
            int german = 0;
            for (const auto &[where, text] : textsOf(translatedWindows(rig)))
                german += designed.count(where) && designed.at(where) != text;
            QVERIFY(german > 0);
            rig.chooseInMenu(0);
            const Texts restored = textsOf(translatedWindows(rig));
            // The clock shows the time; Hungarian names its language menu by its own rule.
            const auto byRule = [&restored](const QString &where) {
                return where.endsWith(QLatin1String("/clockLabel")) ||
                       (where.contains(QLatin1String("/menuLanguage/")) &&
                        restored.at(where) == QString::fromUtf8("Nyelv kiválasztása"));
            };
            for (const auto &[where, text] : designed)
                if (!restored.count(where) || (restored.at(where) != text && !byRule(where)))
                    left << where + QStringLiteral(": ") + text + QStringLiteral(" -> ") +
                                (restored.count(where) ? restored.at(where) : QString());
            // The status line shows the search word of the language applied, by design.
            for (const auto &[where, text] : restored)
                if (!designed.count(where) && !where.endsWith(QLatin1String("/statusLabel")))
                    left << where + QStringLiteral(": (not designed) ") + text;
        } else {
            QVERIFY(rig.windows->languages().apply(code));
            QCoreApplication::processEvents();
            for (const auto &[where, text] : textsOf(translatedWindows(rig)))
                if (designed.count(where) && designed.at(where) == text &&
                    !sameInEveryLanguage(text, rig.brand) && !sharedWithHungarian(code, text))
                    left << where + QStringLiteral(": ") + text;
        }
        for (const QString &line : left)
            qInfo().noquote() << line;
        QVERIFY2(left.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts, listed above").arg(left.size())));
    }

    // After every application: the menu's check mark, the items that exist in Hungarian and
    // English only, the port prompt without a selection, and the duplicates of the input pages
    // reading like their first page.
    void rulesAfterApplication_data() { addLanguageCodes(); }
    void rulesAfterApplication()
    {
        QFETCH(int, code);
        AppRig rig(Stored{{"comport", "LPT1"}});
        rig.start();
        rig.chooseInMenu(code);
        QCOMPARE(rig.settings.read("Language"), QString::number(code));
        QCOMPARE(rig.windows->languages().currentCode(), code);
        QCOMPARE(rig.checkedLanguage(), code);
        QCOMPARE(rig.menuItem("GSM információk")->isVisible(), code <= 1);
        QCOMPARE(rig.menuItem("Monitor+AT")->isVisible(), code <= 1);
        // The full edition's size item speaks of the window, not of the screen resolution.
        QCOMPARE(rig.menuItem("Képernyő felbontás beállítása")->text(),
                 QCoreApplication::translate("CommunicatorWindow", "Ablak méret beállítása"));
        QCOMPARE(rig.startWindow().portListText(),
                 QCoreApplication::translate("StartWindow", "Válasszon COM portot"));
        // The language menu reads "Nyelv kiválasztása" in Hungarian, its two-language caption
        // in the others; the start window shows the language's flag.
        QCOMPARE(rig.menuItem("Nyelv (Language)")->text(),
                 code == 0 ? QString::fromUtf8("Nyelv kiválasztása")
                           : QCoreApplication::translate("CommunicatorWindow", "Nyelv (Language)"));
        auto *flag = rig.startWindow().findChild<QLabel *>("flagLabel");
        QVERIFY(flag && !flag->pixmap().isNull());
        const QImage flagImage = flag->pixmap().toImage();
        // The colour at the top corner of the fly: the first stripe, or the field (the Union
        // flag's corners are its diagonals).
        static const QRgb flyCorner[LanguageList::Count] = {
            qRgb(205, 42, 62),   0,
            qRgb(0, 0, 0),       qRgb(255, 255, 255),
            qRgb(206, 43, 55),   qRgb(255, 255, 255),
            qRgb(174, 28, 40),   qRgb(255, 255, 255),
            qRgb(255, 255, 255), qRgb(237, 41, 57)};
        if (flyCorner[code] != 0)
            QCOMPARE(QColor(flagImage.pixel(flagImage.width() - 3, 1)).rgb(),
                     QColor(flyCorner[code]).rgb());

        const QList<QWidget *> inputs = rig.communicator().findChildren<QWidget *>(
            QRegularExpression(QStringLiteral("^inputPage\\d$")));
        QCOMPARE(inputs.size(), 8);
        const auto shown = [](QWidget *page) {
            QStringList texts;
            for (const auto &[where, text] : textsOf({page}))
                texts << where.section(QLatin1Char('/'), 1) + QLatin1Char('=') + text;
            return texts;
        };
        const QStringList first = shown(inputs.first());
        QVERIFY(!first.isEmpty());
        for (QWidget *page : inputs.mid(1, 3))
            QCOMPARE(shown(page), first);
    }

    // A stored value outside "0".."9": the activation path applies English and ticks it, the
    // language timer applies nothing.
    void valueOutsideCodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("activation");
        QTest::addColumn<int>("applied");
        QTest::addColumn<QString>("startButton");
        QTest::newRow("timer, letter") << "x" << false << -1 << "Indít";
        QTest::newRow("timer, two digits") << "12" << false << -1 << "Indít";
        QTest::newRow("activation, letter") << "x" << true << 1 << "Start";
        QTest::newRow("activation, two digits") << "12" << true << 1 << "Start";
    }
    void valueOutsideCodes()
    {
        QFETCH(QString, stored);
        QFETCH(bool, activation);
        AppRig rig(Stored{{"Language", stored}});
        rig.start();
        rig.advance(LanguageSwitcher::TimerMs);
        if (activation)
            rig.openCommunicator();
        QTEST(rig.windows->languages().currentCode(), "applied");
        QCOMPARE(rig.checkedLanguage(), activation ? 1 : -1);
        QTEST(rig.startWindow().findChild<QAbstractButton *>("startButton")->text(), "startButton");
    }

    // The language timer applies without touching the menu's check marks.
    void timerLeavesCheckMarks()
    {
        AppRig rig(Stored{{"Language", "2"}});
        rig.start();
        rig.openCommunicator();
        QCOMPARE(rig.checkedLanguage(), 2);
        rig.settings.write("Language", "6");
        rig.windows->languages().startTimer();
        rig.advance(LanguageSwitcher::TimerMs);
        QCOMPARE(rig.windows->languages().currentCode(), 6);
        QCOMPARE(rig.checkedLanguage(), 2);
    }

    // The default event texts of a freshly opened window are in the language in force; a
    // later language change leaves them, as it leaves anything the user may have typed.
    void defaultTextsInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("input1");
        QTest::newRow("Hungarian") << "0"
                                   << "1 bemenet riasztas";
        QTest::newRow("English") << "1"
                                 << "Input 1 alarm";
        QTest::newRow("German") << "2" << QString();
    }
    void defaultTextsInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, input1);
        AppRig rig(Stored{{"Language", language}});
        rig.start();
        rig.openCommunicator();
        const CommunicatorForm &form = rig.communicator().form();
        const auto inForce = [](const char *designed) {
            return QCoreApplication::translate("CommunicatorForm", designed);
        };
        if (!input1.isEmpty())
            QCOMPARE(form.inputs[0].smsText, input1);
        QCOMPARE(form.inputs[0].smsText, inForce("1 bemenet riasztas"));
        QCOMPARE(form.tamper.smsText, inForce("Belső szabotázs riasztás"));
        QCOMPARE(form.restoreText, inForce("Visszaallas:"));
        QCOMPARE(rig.communicator().pages().inputs[0]->ui.smsText->text(), form.inputs[0].smsText);
        const QString shown = form.inputs[0].smsText;
        rig.chooseInMenu(language == QLatin1String("1") ? 0 : 1);
        QCOMPARE(rig.communicator().pages().inputs[0]->ui.smsText->text(), shown);
    }

    // Qt's own texts (the question boxes' buttons, the edit fields' menus) follow the language
    // wherever the system has Qt's catalogue for it, and fall back to English where it has none.
    void qtTextsFollowLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        for (int code = 0; code < LanguageList::Count; ++code)
            QTest::newRow(qPrintable(LanguageList::caption(code)))
                << code << LanguageList::localeName(code);
    }
    void qtTextsFollowLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, locale);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const bool catalogue =
            QFile::exists(folder + QStringLiteral("/qtbase_") + locale + QStringLiteral(".qm"));
        if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's catalogues are not installed (scripts/setup installs them)");
        AppRig rig;
        rig.start();
        // From another language with a catalogue, so that a stale one would show.
        rig.chooseInMenu(code == 2 ? 0 : 2);
        const QString before = QCoreApplication::translate("QLineEdit", "&Copy");
        rig.chooseInMenu(code);
        const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
        if (code == 1 || !catalogue)
            QCOMPARE(copy, QStringLiteral("&Copy"));
        else
            QVERIFY2(copy != QStringLiteral("&Copy") && copy != before, qPrintable(copy));
        if (code == 0)
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"),
                     QString::fromUtf8("&Nem"));
        if (code == 2)
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
    }

    // "Gorog karakter" shows the Greek catalogue without storing a code; the next language
    // chosen replaces it.
    void greekCatalogue()
    {
        AppRig rig(Stored{
            {"Language", "2"}, {"comport", "LPT1"}, {"mode", QString(BuildCodes::ServiceWord)}});
        rig.start();
        rig.openCommunicator();
        QAction *greek = rig.menuItem("Gorog karakter");
        QVERIFY(rig.menuItem("Fejlesztői parancsok")->isVisible());
        QVERIFY(greek->isEnabled());
        auto *pages = rig.communicator().findChild<QTabWidget *>("pages");
        QWidget *phoneNumbers = rig.communicator().page(QString::fromUtf8("Telefonszámok"));
        const QString german = pages->tabText(pages->indexOf(phoneNumbers));

        greek->trigger();
        QCoreApplication::processEvents();
        QVERIFY(rig.windows->languages().greekShown());
        QCOMPARE(pages->tabText(pages->indexOf(phoneNumbers)),
                 QString::fromUtf8("Τηλεφωνικοί αριθμοί"));
        QCOMPARE(rig.settings.read("Language"), QString("2"));
        QCOMPARE(rig.checkedLanguage(), 2);
        QVERIFY(!rig.menuItem("GSM információk")->isVisible()); // as German left it
        QCOMPARE(rig.startWindow().portListText(),
                 QCoreApplication::translate("StartWindow", "Válasszon COM portot"));

        rig.chooseInMenu(2);
        QVERIFY(!rig.windows->languages().greekShown());
        QCOMPARE(pages->tabText(pages->indexOf(phoneNumbers)), german);
    }

    // The brand row: title and names on the windows, the settings key that follows the title,
    // the default language, the hidden try-out row and the contact text.
    void brandRecord_data()
    {
        QTest::addColumn<int>("brandCode");
        QTest::addColumn<bool>("contactFile");
        QTest::addColumn<QString>("defaultLanguage");
        QTest::addColumn<bool>("row4Hidden");
        QTest::newRow("own brand") << 1 << false << "1" << false;
        QTest::newRow("distributor") << 2 << false << "0" << true;
        QTest::newRow("distributor, contact.txt") << 2 << true << "0" << true;
    }
    void brandRecord()
    {
        QFETCH(int, brandCode);
        QFETCH(bool, contactFile);
        AppRig rig({}, brandCode);
        const QString contact = QString::fromUtf8("Győr, Fő tér 1.\r\nTel: +36 96 000 000");
        if (contactFile) {
            QFile file(rig.dir.filePath("contact.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(TextCodec::encode(contact));
        }
        rig.start();
        const BrandRecord &brand = rig.brand;
        QCOMPARE(rig.windows->brand().contactText, contactFile ? contact : brand.contactText);

        // Settings live under "GSM/<title>"; the other brand's key stays untouched.
        QTEST(rig.settings.read("Language"), "defaultLanguage");
        const QString otherTitle = BrandRecord::forCode(brandCode == 1 ? 2 : 1).readerTitle;
        QSettings ini(rig.iniFile(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("GSM/") + brand.readerTitle + QStringLiteral("/Language"))
                     .toString(),
                 rig.settings.read("Language"));
        QVERIFY(ini.childGroups().contains("GSM"));
        ini.beginGroup("GSM");
        QCOMPARE(ini.childGroups(), QStringList{brand.readerTitle});
        QVERIFY(SettingsStore(SettingsStore::brandKey(otherTitle, rig.iniFile()))
                    .read("Language")
                    .isEmpty());

        StartWindow &start = rig.startWindow();
        QCOMPARE(start.windowTitle(), brand.readerTitle);
        QTEST(start.findChild<QWidget *>("tryOutButton4")->isHidden(), "row4Hidden");
        QTEST(start.findChild<QWidget *>("modelLabel4")->isHidden(), "row4Hidden");
        QVERIFY(!start.findChild<QWidget *>("tryOutButton3")->isHidden());
        QCOMPARE(rig.windows->window("DoorPhoneWindow")->windowTitle(),
                 brand.readerTitle + " - " + brand.modelName(4));

        rig.openCommunicator();
        rig.menuItem("Verzió")->trigger();
        QMessageBox *message = rig.communicator().findChild<QMessageBox *>("message");
        QVERIFY(message);
        QCOMPARE(message->text(), brand.readerTitle + " program version 2015.03");
        // The distributor's extra steps hide what it does not sell.
        QCOMPARE(rig.menuItem("Kártya egyenleg lekérdezése")->isVisible(), brandCode == 1);
        const auto autoAlarm =
            rig.communicator().controls(QString::fromUtf8("Automatikus riasztás bekapcsoláskor"));
        QVERIFY(!autoAlarm.isEmpty());
        QCOMPARE(autoAlarm.first()->isHidden(), brandCode == 2);
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
