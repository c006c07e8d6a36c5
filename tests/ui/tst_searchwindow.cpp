/*
 * Drives the search window through its public calls and its named child widgets to check panel
 * layout, demo requests, panel flashing, language flags and the differences between editions. Each
 * test builds a SearchRig, which owns a temporary directory, a SettingsStore that writes an INI
 * file inside it, and the window wired to that store. Most tests call show() first, because
 * activation writes the default language, applies captions and lays out the panels. Timed
 * behaviour runs on real timers and is checked with the QTRY macros, so the flash and blink tests
 * depend on the 200 ms tick.
 */
#include "app/SettingsStore.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "ui/app/SearchWindow.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Returns a default Edition with only editionVariant changed to 40. The tests use it for the
// six-panel layout with the red panel, while a default Edition gives the single-panel layout
// checked in fullEdition.
Edition compact()
{
    Edition e;
    e.editionVariant = 40;
    return e;
}

// The search window of an edition with its settings in a temporary INI.
struct SearchRig {
    // Defaults to compact() with brand code 1. The settings pointer is set in the constructor,
    // before any test can show the window and trigger activation.
    explicit SearchRig(Edition edition = compact()) : window(edition, BrandRecord::forCode(1))
    {
        window.setSettings(&settings);
    }
    // Members are built in declaration order, so the directory exists before settings takes a file
    // path inside it. It is also removed only after both later members are destroyed.
    QTemporaryDir dir;
    SettingsStore settings{SettingsStore::brandKey("QZEN", dir.filePath("settings.ini"))};
    // Declared last, so it is destroyed first and never outlives the settings store it points to.
    SearchWindow window;

    // Searches all descendants by object name and returns null when nothing matches, so every
    // caller that dereferences the result assumes the name exists.
    template <typename T> T *child(const QString &name) const
    {
        return window.findChild<T *>(name);
    }
    // Object names count from 1 while indices count from 0, so panel(1) finds devicePanel2.
    QFrame *panel(int i) const { return child<QFrame>(QStringLiteral("devicePanel%1").arg(i + 1)); }
    // Reads the panelColour dynamic property. An unset property yields an invalid QColor, which
    // never equals the grey the tests expect.
    QColor panelColour(int i) const { return panel(i)->property("panelColour").value<QColor>(); }
};

// Counts how often a widget is hidden.
class HideCounter : public QObject {
public:
    int hides = 0;
    // Returns false, so the hide event still reaches the widget and the filter only counts it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The compact panels in their order: demo code, firmware and whether the panel shows.
    void compactPanels()
    {
        SearchRig rig;
        rig.window.show();
        // One row per panel index. Indices 2 to 4 are hidden, and every panel starts in the same
        // grey.
        const struct {
            int code, firmware;
            bool shown;
        } expected[] = {{80, 50, true},  {71, 50, true},  {30, -1, false},
                        {50, -1, false}, {90, -1, false}, {100, -1, true}};
        // The loop runs DevicePanels times, so the table needs at least that many rows; it has
        // six.
        for (int i = 0; i < SearchWindow::DevicePanels; ++i) {
            QCOMPARE(rig.window.devicePanel(i).demoCode, expected[i].code);
            QCOMPARE(rig.window.devicePanel(i).firmware, expected[i].firmware);
            QCOMPARE(rig.panel(i)->isVisible(), expected[i].shown);
            QCOMPARE(rig.panelColour(i), QColor(193, 193, 193));
        }
        QCOMPARE(rig.child<QLabel>("modelLabel1")->text(), QString("Q-ZEN"));
        QVERIFY(rig.child<QFrame>("redPanel")->isVisible());
        QVERIFY(rig.child<QFrame>("informationPanel")->isVisible());
        // The demo button is hidden in this edition. fullEdition shows it.
        QVERIFY(!rig.child<QPushButton>("demoButton")->isVisible());
    }

    // "Start DEMO" asks for the panel's demo and flashes the panel red and normal every
    // 200 ms until the window closes.
    void startDemoFlashesPanel()
    {
        SearchRig rig;
        rig.window.show();
        QSignalSpy demo(&rig.window, &SearchWindow::demoRequested);
        // Triggers the panel's startDemo action directly. The signal carries that panel's demo
        // code and firmware, which are 71 and 50 for index 1.
        rig.panel(1)->findChild<QAction *>("startDemo")->trigger();
        QCOMPARE(demo.size(), 1);
        QCOMPARE(demo.at(0).at(0).toInt(), 71);
        QCOMPARE(demo.at(0).at(1).toInt(), 50);
        QCOMPARE(rig.window.flashingPanel(), 1);
        // Each colour phase must arrive within 400 ms, which is two 200 ms ticks: first red, then
        // back to grey.
        QTRY_COMPARE_WITH_TIMEOUT(rig.panelColour(1), QColor(Qt::red), 400);
        QTRY_COMPARE_WITH_TIMEOUT(rig.panelColour(1), QColor(193, 193, 193), 400);

        // Starting a second demo moves the flash to panel 5 and resets panel 1 to grey at once.
        // Panel 5's firmware of -1 is passed through in the signal unchanged.
        rig.panel(5)->findChild<QAction *>("startDemo")->trigger();
        QCOMPARE(demo.at(1).at(0).toInt(), 100);
        QCOMPARE(demo.at(1).at(1).toInt(), -1);
        QCOMPARE(rig.window.flashingPanel(), 5);
        QCOMPARE(rig.panelColour(1), QColor(193, 193, 193));

        // Closing stops the flash, and flashingPanel reports -1 for none. The last flashing panel
        // is left grey rather than red.
        rig.window.close();
        QCOMPARE(rig.window.flashingPanel(), -1);
        QCOMPARE(rig.panelColour(5), QColor(193, 193, 193));
    }

    // The search's find flashes the panel of its kind; the tracker has no panel to flash.
    void recognisedFamilyFlashes()
    {
        SearchRig rig;
        rig.window.show();
        // 60 matches no panel's demo code, so nothing flashes. 80 is the demo code of panel 0, so
        // panel 0 flashes.
        rig.window.markFamily(60);
        QCOMPARE(rig.window.flashingPanel(), -1);
        rig.window.markFamily(80);
        QCOMPARE(rig.window.flashingPanel(), 0);
    }

    void emptyLanguageWrittenOnActivation()
    {
        SearchRig rig;
        // The fresh INI has no Language key. Activation must write "0", apply that language's
        // title, make lamp 1 blink and leave lamp 2 red.
        QVERIFY(rig.settings.read("Language").isEmpty());
        rig.window.show();
        QCOMPARE(rig.settings.read("Language"), QString("0"));
        QCOMPARE(rig.window.windowTitle(), QString("Keresés... QZEN"));
        QCOMPARE(rig.child<QLabel>("languageLamp1")->property("lamp").toString(),
                 QString("blinking"));
        QCOMPARE(rig.child<QLabel>("languageLamp2")->property("lamp").toString(), QString("red"));
    }

    // A flag writes "Language", tells the program and runs the activation with its captions.
    void languageFlags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("comPortOk");
        QTest::newRow("Magyar") << 0 << "Keresés... QZEN"
                                << "&Kilépés"
                                << "Rendben (Kilépés)";
        QTest::newRow("English") << 1 << "Search... VLKM"
                                 << "&Exit"
                                 << "Ok (Exit)";
        QTest::newRow("German") << 2 << "GSM die inspektion"
                                << "&Beenden"
                                << "Ok (Beenden)";
        QTest::newRow("Sloven") << 3 << "GSM preverba"
                                << "&Izhod"
                                << "Ok (Izhod)";
    }
    void languageFlags()
    {
        QFETCH(int, flag);
        SearchRig rig;
        // Stores a language different from the one about to be clicked, so the click really
        // changes it. Flag 0 starts from "3" and every other flag from "0".
        rig.settings.write("Language", flag == 0 ? "3" : "0");
        rig.window.show();
        QSignalSpy chosen(&rig.window, &SearchWindow::languageChosen);
        // Flag names count from 1, so flag 2 is languageFlag3.
        rig.child<QToolButton>(QStringLiteral("languageFlag%1").arg(flag + 1))->click();
        QCOMPARE(chosen.size(), 1);
        // The signal, the stored setting and languageCode all carry the flag index as a decimal
        // string.
        QCOMPARE(chosen.at(0).at(0).toString(), QString::number(flag));
        QCOMPARE(rig.settings.read("Language"), QString::number(flag));
        QCOMPARE(rig.window.languageCode(), QString::number(flag));
        QTEST(rig.window.windowTitle(), "title");
        QTEST(rig.child<QPushButton>("exitButton")->text(), "exit");
        QTEST(rig.window.comPortOkCaption(), "comPortOk");
        // Of the four lamps, only the chosen language's lamp blinks and the other three are red.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig.child<QLabel>(QStringLiteral("languageLamp%1").arg(i + 1))
                         ->property("lamp")
                         .toString(),
                     QString(i == flag ? "blinking" : "red"));
    }

    // The clicked flag disappears three times in six ticks of 200 ms, then all flags show.
    void clickedFlagBlinks()
    {
        SearchRig rig;
        rig.window.show();
        auto *flag = rig.child<QToolButton>("languageFlag3");
        HideCounter counter;
        flag->installEventFilter(&counter);
        flag->click();
        // Six 200 ms ticks alternate hide and show, giving three Hide events in about 1.2 s. The
        // 2000 ms limit leaves a margin.
        QTRY_COMPARE_WITH_TIMEOUT(counter.hides, 3, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window.flagBlinking(), 2000);
        QVERIFY(flag->isVisible());
        // Checks the count again after blinking has ended, so an extra hide after the last tick
        // would fail the test.
        QCOMPARE(counter.hides, 3);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(rig.child<QToolButton>(QStringLiteral("languageFlag%1").arg(i))->isVisible());
    }

    void buttonsAsk()
    {
        SearchRig rig;
        rig.window.show();
        QSignalSpy exit(&rig.window, &SearchWindow::exitRequested);
        QSignalSpy comPort(&rig.window, &SearchWindow::comPortRequested);
        rig.child<QPushButton>("exitButton")->click();
        rig.child<QPushButton>("comPortButton")->click();
        QCOMPARE(exit.size(), 1);
        QCOMPARE(comPort.size(), 1);
        // Polls for up to a second until the search progress bar shows any value above zero after
        // the clicks.
        QTRY_VERIFY_WITH_TIMEOUT(rig.child<QProgressBar>("searchProgress")->value() > 0, 1000);
    }

    // The full edition: one panel, the "Demo" button, lamps instead of the blinking indicator,
    // and the "KELPO" labels.
    void fullEdition()
    {
        // A default-constructed Edition shows only the panel at ModelPanel and hides the red
        // panel.
        SearchRig rig{Edition{}};
        rig.window.show();
        for (int i = 0; i < SearchWindow::DevicePanels; ++i)
            QCOMPARE(rig.panel(i)->isVisible(), i == SearchWindow::ModelPanel);
        QVERIFY(!rig.child<QFrame>("redPanel")->isVisible());
        QCOMPARE(rig.window.windowTitle(), QString("Search... Vey GSM"));
        // In this edition lamp 1 is a steady green instead of blinking.
        QCOMPARE(rig.child<QLabel>("languageLamp1")->property("lamp").toString(), QString("green"));
        QSignalSpy demo(&rig.window, &SearchWindow::demoRequested);
        rig.child<QPushButton>("demoButton")->click();
        QCOMPARE(demo.size(), 1);
        // The Demo button asks for code 70 with firmware 50. No compact panel uses code 70.
        QCOMPARE(demo.at(0).at(0).toInt(), 70);
        QCOMPARE(demo.at(0).at(1).toInt(), 50);
        QCOMPARE(rig.window.modelLabelText(0), BrandRecord::forCode(1).modelName(1));
        // showKelpo overwrites the first three model labels with one shared text, replacing the
        // brand's model name shown at activation.
        rig.window.showKelpo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rig.window.modelLabelText(i), QString("KELPO/4800"));
    }
};

// Creates the application object that widgets need and runs every private slot in declaration
// order.
QTEST_MAIN(SearchWindowTest)
#include "tst_searchwindow.moc"
