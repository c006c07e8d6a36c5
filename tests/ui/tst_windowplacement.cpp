/*
 * Checks that WindowPlacement::placed centres a window size over a rectangle and keeps it inside a
 * 1280x800 free area, then that a watched dialog opens over the active main window.
 */
#include "ui/app/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>

// A window opens centred over the one the user works in, inside the screen's free area.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("expected");
        const QRect parent(200, 100, 800, 600);
        // The parent's centre (600, 400) minus half of 400x300 gives the top-left (400, 250).
        QTest::newRow("centred") << QSize(400, 300) << parent << QRect(400, 250, 400, 300);
        // Centring over (150, 100) would give (-150, -100), so the window is moved to the area's
        // corner.
        QTest::newRow("parent at the left edge")
            << QSize(600, 400) << QRect(0, 0, 300, 200) << QRect(0, 0, 600, 400);
        // Centred, the window would span y 550 to 1050, so it is pushed up to end at 800, giving y
        // 300.
        QTest::newRow("parent low on the screen")
            << QSize(400, 500) << QRect(700, 600, 600, 400) << QRect(800, 300, 400, 500);
        // The height is cut to the area's 800 and the top set to 0, while x stays centred at 350.
        QTest::newRow("taller than the screen")
            << QSize(500, 1000) << parent << QRect(350, 0, 500, 800);
    }
    void placed()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, over);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::placed(size, over, QRect(0, 0, 1280, 800)), expected);
    }

    // A dialog shown while the main window is active opens over it.
    void dialogOpensOverTheActiveWindow()
    {
        QMainWindow main;
        main.setGeometry(300, 150, 700, 500);
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        WindowPlacement placement;
        QDialog dialog;
        dialog.resize(300, 200);
        placement.watch(&dialog);
        dialog.show();
        QVERIFY(main.frameGeometry().contains(dialog.frameGeometry().center()));
        QVERIFY(
            (dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <
            40);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
