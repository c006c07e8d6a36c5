/*
 * Event-log tables are written to and read back from a semicolon-separated file with CRLF line
 * ends and an 8-bit text encoding. The writer keeps each cell on its line: semicolons and line
 * breaks become spaces, and a cell starting like a formula gets a leading apostrophe, while plain
 * numbers and phone numbers are left alone. The reader undoes the apostrophe and shapes every row
 * to five columns. It copes with LF-only, short, wide, empty and random input, within fixed limits
 * on cell length and row count.
 */
#include "diagnostics/EventLogCsv.h"

#include <QTest>

class TestEventLogCsv : public QObject {
    Q_OBJECT
private slots:
    void exportThenOpenGivesTheSameRows();
    void cellsStayOnTheirLine_data();
    void cellsStayOnTheirLine();
    void openingOtherFiles_data();
    void openingOtherFiles();
    void junkNeverBreaksTheReader();
};

void TestEventLogCsv::exportThenOpenGivesTheSameRows()
{
    EventLogCsv::Table table;
    table.header = EventLogCsv::defaultHeader();
    for (int i = 0; i < 10; ++i)
        table.rows << QStringList{QStringLiteral("Zárás"),
                                  QStringLiteral("2026.12.12.   21:30:0%1").arg(i),
                                  QString::number(i), QStringLiteral("Csatlakozva"),
                                  QStringLiteral("+3630123456%1").arg(i)};
    const QByteArray file = EventLogCsv::write(table);
    const QList<QByteArray> lines = file.split('\n');
    // Splitting on '\n' leaves each line ending ";\r". The count is one header, ten rows and the
    // closing all-semicolon line, with an empty piece after the last '\n', so 1 + 11 + 1 = 13.
    QCOMPARE(lines.size(), 1 + 11 + 1); // header, 10 rows, the semicolon line, nothing after
    QCOMPARE(lines.first(),
             QByteArray("Jelz\xe9s;D\xe1tum;GSM t\xe9rer\xf5 (0-31);H\xe1l\xf3zat st\xe1tusza;"
                        "Megjegyz\xe9s/Param\xe9ter;\r"));
    QCOMPARE(lines.at(1),
             QByteArray("Z\xe1r\xe1s;2026.12.12.   21:30:00;0;Csatlakozva;+36301234560;\r"));
    QCOMPARE(lines.at(11), QByteArray(";;;;;\r"));
    QCOMPARE(lines.last(), QByteArray());

    // Reading back gives the header and the ten rows only; the closing semicolon line is not a
    // row.
    const EventLogCsv::Table back = EventLogCsv::read(file);
    QCOMPARE(back.header, table.header);
    QCOMPARE(back.rows, table.rows);
}

void TestEventLogCsv::cellsStayOnTheirLine_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("inFile");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("semicolon") << "a;b" << QByteArray("a b") << "a b";
    QTest::newRow("line breaks") << "one\r\ntwo" << QByteArray("one  two") << "one  two";
    QTest::newRow("formula") << "=HYPERLINK(1)" << QByteArray("'=HYPERLINK(1)") << "=HYPERLINK(1)";
    QTest::newRow("at sign") << "@x" << QByteArray("'@x") << "@x";
    QTest::newRow("minus word") << "-x" << QByteArray("'-x") << "-x";
    QTest::newRow("phone number") << "+36301234567" << QByteArray("+36301234567") << "+36301234567";
    QTest::newRow("negative number") << "-5" << QByteArray("-5") << "-5";
    QTest::newRow("decimal number") << "-12,5" << QByteArray("-12,5") << "-12,5";
    QTest::newRow("formula behind a number")
        << "+36+cmd|' /C calc'!A0" << QByteArray("'+36+cmd|' /C calc'!A0")
        << "+36+cmd|' /C calc'!A0";
    QTest::newRow("tab") << "\tx" << QByteArray("'\tx") << "\tx";
    QTest::newRow("quote of its own") << "'=x" << QByteArray("''=x") << "'=x";
}

void TestEventLogCsv::cellsStayOnTheirLine()
{
    QFETCH(QString, cell);
    QFETCH(QByteArray, inFile);
    QFETCH(QString, readBack);
    EventLogCsv::Table table{QStringLiteral("h"), {{QStringLiteral("e"), cell}}};
    const QByteArray file = EventLogCsv::write(table);
    // A row is written as five cells, each followed by a semicolon, so "e" and the cell are
    // followed by three empty ones. The file always ends with the ";;;;;" line.
    QCOMPARE(file, QByteArray("h\r\ne;") + inFile + ";;;;\r\n;;;;;\r\n");
    QCOMPARE(EventLogCsv::read(file).rows,
             (QList<QStringList>{{QStringLiteral("e"), readBack, {}, {}, {}}}));
}

void TestEventLogCsv::openingOtherFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    // The header line is kept as written, trailing semicolon included. Rows are padded or cut to
    // five cells. A blank line at the end is dropped, but one between rows becomes an empty row.
    QTest::newRow("empty file") << QByteArray() << QString() << QList<QStringList>{};
    QTest::newRow("header only") << QByteArray("A;B;\r\n") << "A;B;" << QList<QStringList>{};
    QTest::newRow("one data line, no line end")
        << QByteArray("A;B;\r\nx;y") << "A;B;" << QList<QStringList>{{"x", "y", "", "", ""}};
    QTest::newRow("wider rows, LF only") << QByteArray("h\n1;2;3;4;5;6;7;8\n\n") << "h"
                                         << QList<QStringList>{{"1", "2", "3", "4", "5"}};
    QTest::newRow("blank line inside stays a row")
        << QByteArray("h\r\na\r\n\r\nb\r\n") << "h"
        << QList<QStringList>{{"a", "", "", "", ""}, {"", "", "", "", ""}, {"b", "", "", "", ""}};
}

void TestEventLogCsv::openingOtherFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, header);
    QFETCH(QList<QStringList>, rows);
    const EventLogCsv::Table table = EventLogCsv::read(file);
    QCOMPARE(table.header, header);
    QCOMPARE(table.rows, rows);
}

void TestEventLogCsv::junkNeverBreaksTheReader()
{
    QByteArray junk;
    // This generates 200000 bytes of arbitrary data. Whatever rows come out must each have Columns
    // cells, none longer than MaxCellLength.
    for (int i = 0; i < 200000; ++i)
        junk.append(char((i * 7919 + i / 13) & 0xFF));
    const EventLogCsv::Table table = EventLogCsv::read(junk);
    for (const QStringList &row : table.rows) {
        QCOMPARE(row.size(), EventLogCsv::Columns);
        for (const QString &cell : row)
            QVERIFY(cell.size() <= EventLogCsv::MaxCellLength);
    }

    QByteArray many("h\n");
    // Fifty rows over MaxRows are offered, and the reader stops at exactly MaxRows.
    for (int i = 0; i < EventLogCsv::MaxRows + 50; ++i)
        many.append("r;\n");
    QCOMPARE(EventLogCsv::read(many).rows.size(), EventLogCsv::MaxRows);
}

QTEST_GUILESS_MAIN(TestEventLogCsv)
#include "tst_eventlogcsv.moc"
