/*
 * Tests how WindowActivation turns stored settings, the edition and the files in the settings
 * directory into window options and a list of profile changes. Each case builds a Rig, which is a
 * temporary directory with a settings store inside it, filled from a name-to-value map, and then
 * calls WindowActivation::read on it. The cases cover parsing of the monitor size, language and
 * switches. They also cover which defaults are written back to the store and which stored values
 * are left alone, when special commands are shown, and the menu, control and page changes for each
 * edition.
 */
#include "BuildCodes.h"
#include "app/SettingsStore.h"
#include "config/WindowActivation.h"
#include "i18n/Edition.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using Stored = std::map<QString, QString>;
// Registered so that a map of stored settings can serve as a test data column.
Q_DECLARE_METATYPE(Stored)

namespace {
struct Rig {
    QTemporaryDir dir;
    // The store's file lies in the temporary directory, which is also the directory passed to
    // read(), so files written with writeFile are seen by the activation.
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};

    // Each name and value is written to the store before any read, so the activation sees them as
    // previously saved settings.
    explicit Rig(const Stored &stored = {})
    {
        for (const auto &[name, value] : stored)
            settings.write(name, value);
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The defaults pass an empty Edition and an idle program; the version-check test varies the
    // idle flag.
    WindowActivation read(Edition edition = {}, bool idle = true)
    {
        return WindowActivation::read(settings, edition, dir.path(), idle);
    }
};
// The mode value that switches the activation into service mode.
const QString Service = QLatin1String(BuildCodes::ServiceWord);
} // namespace

class WindowActivationTest : public QObject {
    Q_OBJECT
private slots:
    // Sizes 1 to 4 give (n + 1) / 3, so "3" gives 4/3, but 0 gives 0.5; anything else, including
    // empty text or 5, keeps the scale at 1.
    void monitorValueScalesTheProgram_data()
    {
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<double>("scale");
        QTest::newRow("0") << "0" << 0.5;
        QTest::newRow("1") << "1" << 2.0 / 3;
        QTest::newRow("2") << "2" << 1.0;
        QTest::newRow("3") << "3" << 4.0 / 3;
        QTest::newRow("4") << "4" << 5.0 / 3;
        QTest::newRow("empty") << "" << 1.0;
        QTest::newRow("not a number") << "x" << 1.0;
        QTest::newRow("5") << "5" << 1.0;
    }
    void monitorValueScalesTheProgram()
    {
        QFETCH(QString, monitor);
        QFETCH(double, scale);
        QCOMPARE(WindowActivation::windowScale(monitor), scale);
    }

    // Only a single digit from 0 to 9 is accepted as the language code; anything else, even a
    // digit with a leading space, falls back to 1.
    void language_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("code");
        QTest::newRow("Hungarian") << "0" << 0;
        QTest::newRow("last") << "9" << 9;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("two digits") << "10" << 1;
        QTest::newRow("negative") << "-1" << 1;
        QTest::newRow("text") << "de" << 1;
        QTest::newRow("padded") << " 3" << 1;
    }
    void language()
    {
        QFETCH(QString, stored);
        Rig rig(Stored{{"Language", stored}});
        QTEST(rig.read().languageCode, "code");
        // The activation does not correct the stored value.
        QCOMPARE(rig.settings.read("Language"), stored);
    }

    // Confirmations are off only when Confirm is exactly "1", and the own profile is disabled only
    // by custom "True".
    void switches_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("confirmationsOff");
        QTest::addColumn<bool>("contactIdSend");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("ownProfileOn");
        QTest::newRow("empty store") << Stored{} << false << true << false << true;
        QTest::newRow("confirmations off")
            << Stored{{"Confirm", "1"}} << true << true << false << true;
        QTest::newRow("confirm other text")
            << Stored{{"Confirm", "True"}} << false << true << false << true;
        // Outside ServiceMode the Contact ID table always travels with the configuration.
        QTest::newRow("Contact ID off, no service")
            << Stored{{"ContactIdSend", "0"}} << false << true << false << true;
        // In service mode, ContactIdSend "0" turns sending off and "1" keeps it on.
        QTest::newRow("Contact ID off, service")
            << Stored{{"ContactIdSend", "0"}, {"mode", Service}} << false << false << true << true;
        QTest::newRow("Contact ID on, service")
            << Stored{{"ContactIdSend", "1"}, {"mode", Service}} << false << true << true << true;
        QTest::newRow("own profile off")
            << Stored{{"custom", "True"}} << false << true << false << false;
        QTest::newRow("own profile on")
            << Stored{{"custom", "False"}} << false << true << false << true;
    }
    void switches()
    {
        QFETCH(Stored, stored);
        Rig rig(stored);
        const WindowActivation a = rig.read();
        QTEST(a.confirmationsOff, "confirmationsOff");
        QTEST(a.contactIdSend, "contactIdSend");
        QTEST(a.serviceMode, "service");
        // The column says whether the profile is on, while the activation holds a disabled flag
        // and a path: custom.dat in the settings directory when on, and an empty string when off.
        QFETCH(bool, ownProfileOn);
        QCOMPARE(a.ownProfileDisabled, !ownProfileOn);
        QCOMPARE(a.ownProfilePath, ownProfileOn ? rig.dir.filePath("custom.dat") : QString());
    }

    // An empty store gets mode "0", monitor "2" and the edition's default company written into it,
    // and that company has no leading '*', so the company flag stays clear.
    void defaultsWrittenOnce()
    {
        Rig rig;
        const WindowActivation a = rig.read();
        QCOMPARE(rig.settings.read("mode"), QString("0"));
        QCOMPARE(rig.settings.read("monitor"), QString("2"));
        QCOMPARE(rig.settings.read("company"), WindowActivation::defaultCompany(Edition{}));
        QVERIFY(!a.company.startsWith('*'));
        QVERIFY(!a.companyFieldFlag);
        QCOMPARE(a.monitor, 2);
        // Values already stored are kept.
        Rig kept(Stored{{"mode", "KELPO"}, {"monitor", "0"}, {"company", "*ACME Kft."}});
        const WindowActivation b = kept.read();
        QCOMPARE(kept.settings.read("mode"), QString("KELPO"));
        QCOMPARE(kept.settings.read("company"), QString("*ACME Kft."));
        // A stored company that starts with '*' sets the flag, and the '*' stays in the company
        // text.
        QVERIFY(b.companyFieldFlag);
        QCOMPARE(b.company, QString("*ACME Kft."));
        QCOMPARE(b.monitor, 0);
        // A size outside 0-4 leaves the window as it is and is not rewritten.
        Rig odd(Stored{{"monitor", "7"}});
        QCOMPARE(odd.read().monitor, 2);
        QCOMPARE(odd.settings.read("monitor"), QString("7"));
    }

    // Variants 50 and 40 of edition 1 each have a non-empty default company, which is used when
    // nothing is stored.
    void editionDefaults()
    {
        for (int variant : {50, 40}) {
            const Edition edition{1, variant};
            Rig rig;
            QCOMPARE(rig.read(edition).company, WindowActivation::defaultCompany(edition));
            QVERIFY(!WindowActivation::defaultCompany(edition).startsWith('*'));
            QVERIFY(!WindowActivation::defaultCompany(edition).isEmpty());
        }
    }

    // Special commands show when mode is the special word, or when specfunc.txt in the settings
    // directory holds the build's code as its whole first line; the service word alone does not
    // show them.
    void specialCommands_data()
    {
        const QByteArray code(BuildCodes::SpecfuncCode);
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing") << "0" << false << QByteArray() << false;
        QTest::newRow("special word")
            << QString(BuildCodes::SpecialCommandsWord) << false << QByteArray() << true;
        QTest::newRow("service word alone") << Service << false << QByteArray() << false;
        QTest::newRow("file with the code") << "0" << true << code << true;
        // A CRLF after the code ends the first line, so the rest of the file does not matter.
        QTest::newRow("code and CRLF") << "0" << true << code + "\r\nmore" << true;
        QTest::newRow("code on line two") << "0" << true << "x\n" + code << false;
        QTest::newRow("wrong code") << "0" << true << QByteArray("abcdef") << false;
        // The code followed by more text on the same line is not accepted.
        QTest::newRow("code as prefix") << "0" << true << code + "x" << false;
        QTest::newRow("empty file") << "0" << true << QByteArray() << false;
    }
    void specialCommands()
    {
        QFETCH(QString, mode);
        QFETCH(bool, withFile);
        QFETCH(QByteArray, file);
        Rig rig(Stored{{"mode", mode}});
        if (withFile)
            rig.writeFile("specfunc.txt", file);
        const WindowActivation a = rig.read();
        QTEST(a.specialCommands, "shown");
        // Whatever the outcome, the change list names the Special command menu, with either Show
        // or Hide.
        const QList<ProfileChange> changes = a.changes(Edition{});
        QFETCH(bool, shown);
        QVERIFY(changes.contains(
            ProfileChange{ProfileChange::Target::Menu, "Special command",
                          shown ? ProfileChange::Action::Show : ProfileChange::Action::Hide}));
    }

    // startVersionCheck follows the idle argument given to read.
    void versionCheckOnlyWhenIdle()
    {
        Rig rig;
        QVERIFY(rig.read(Edition{}, true).startVersionCheck);
        QVERIFY(!rig.read(Edition{}, false).startVersionCheck);
    }

    void changes()
    {
        using T = ProfileChange::Target;
        using A = ProfileChange::Action;
        Rig rig(Stored{{"Confirm", "1"}, {"custom", "True"}});
        const WindowActivation a = rig.read();
        // With Confirm "1" and custom "True" stored, the full edition's list holds Check items
        // with value 1, hides four menus including the own profile and one page, and shows one
        // menu.
        const QList<ProfileChange> full = a.changes(Edition{1, 50});
        QVERIFY(full.contains(ProfileChange{T::Menu, "Megerősítő kérdések tiltva!", A::Check, 1}));
        QVERIFY(full.contains(ProfileChange{T::Menu, "Tiltás", A::Check, 1}));
        QVERIFY(full.contains(
            ProfileChange{T::Control, "Contact ID tábla küldése/olvasása", A::Check, 1}));
        for (const char *menu : {"Voice hívás test", "Adathívás test", "Help", "Saját Profil"})
            QVERIFY(full.contains(ProfileChange{T::Menu, QString::fromUtf8(menu), A::Hide}));
        QVERIFY(full.contains(ProfileChange{T::Page, "Hőmérséklet", A::Hide}));
        QVERIFY(full.contains(ProfileChange{T::Menu, "Kapcsoalt", A::Show}));
        // The compact editions keep their menus.
        const QList<ProfileChange> compact = a.changes(Edition{1, 40});
        QVERIFY(!compact.contains(ProfileChange{T::Menu, "Help", A::Hide}));
        QVERIFY(!compact.contains(ProfileChange{T::Menu, "Kapcsoalt", A::Show}));
    }
};

QTEST_APPLESS_MAIN(WindowActivationTest)
#include "tst_windowactivation.moc"
