/*
 * Tests PhoneListFiles, which converts phone-number rows between files and lists for two grids: a
 * caller list of numbers only, up to 1000 rows, and a SIM card of number and name, up to 250 rows.
 * CSV files hold number;name lines ending in a closing ';' line. SIM files start with a row-count
 * line, then have a number line and a name line per row. write and read go through a file while
 * toBytes and fromBytes work in memory, and the slots check exact bytes, round trips, cut and
 * substituted characters, row limits, bad headers, file errors and random input. OwnProfile, which
 * saves and loads the first 1024 bytes of a MemoryImage as custom.dat, is tested too.
 */
#include "config/OwnProfile.h"
#include "config/PhoneListFiles.h"
#include "link/MemoryImage.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "../PosixOnly.h"

using namespace PhoneListFiles;

// Grid and Format are registered so QTest data columns can hold them.
Q_DECLARE_METATYPE(PhoneListFiles::Grid)
Q_DECLARE_METATYPE(PhoneListFiles::Format)

namespace {
using Rows = QList<Row>;

// Returns an empty array when the file cannot be opened, so to the caller a missing file looks the
// same as an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written; WriteOnly truncates any existing
// content.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Rows count from 1. Each number is +3620 followed by i padded with zeros to seven digits, so i =
// 42 gives +36200000042. With names each row gets 'Név i'; otherwise the name is empty.
Rows numbered(int count, bool names)
{
    Rows rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("+3620%1").arg(i, 7, 10, QLatin1Char('0')),
                     names ? QStringLiteral("Név %1").arg(i) : QString()});
    return rows;
}

// Repeats line count times, each ending in CR LF; for example, lines("1;", 2) gives
// "1;\r\n1;\r\n".
QByteArray lines(const QByteArray &line, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line + "\r\n";
    return out;
}
} // namespace

class TestPhoneListFiles : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function. m_dir is one directory for the whole object, so a file
    // written by one test, such as custom.dat, is still there in the next.
    void init() { QVERIFY(m_dir.isValid()); }
    void roundTrip_data();
    void roundTrip();
    void savedBytes_data();
    void savedBytes();
    void charactersTheFileCannotHold_data();
    void charactersTheFileCannotHold();
    void readCsv_data();
    void readCsv();
    void readSim_data();
    void readSim();
    void blankLinesSkippedAndRowsBeyondTheGrid();
    void simListWithoutRowCountLoadsNothing_data();
    void simListWithoutRowCountLoadsNothing();
    void fileErrors();
    void randomBytesNeverCrash_data();
    void randomBytesNeverCrash();
    void ownProfile();
    void ownProfileIgnoresMissingOrShortFiles_data();
    void ownProfileIgnoresMissingOrShortFiles();
    void ownProfileSetting_data();
    void ownProfileSetting();

private:
    // Joins a name onto the temporary directory. The name may include folders that do not exist,
    // as fileErrors uses.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// Every case is made for both formats. The gaps rows keep empty rows in the middle and at the end,
// which must survive. The spreadsheet-like cells include one of exactly FieldLimit characters and
// one already starting with "'". Any marking the writer adds must therefore come off on read
// without cutting or changing the text.
void TestPhoneListFiles::roundTrip_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<Format>("format");
    QTest::addColumn<Rows>("rows");
    const Rows gaps = {
        {"+36201111111", "Éva"}, {"", ""}, {"06301234567", ""}, {"", "név nélkül"}, {"", ""}};
    for (const Format format : {Format::Csv, Format::Sim}) {
        const char *f = format == Format::Csv ? "csv" : "sim";
        QTest::addRow("%s caller list empty", f) << Grid::CallerList << format << Rows{};
        QTest::addRow("%s SIM card empty", f) << Grid::SimCard << format << Rows{};
        QTest::addRow("%s caller list full (1000 rows)", f)
            << Grid::CallerList << format << numbered(1000, false);
        QTest::addRow("%s SIM card full (250 rows)", f)
            << Grid::SimCard << format << numbered(250, true);
        QTest::addRow("%s SIM card with empty rows, also at the end", f)
            << Grid::SimCard << format << gaps;
        QTest::addRow("%s name with ';'", f)
            << Grid::SimCard << format << Rows{{"123", "Kovács; Szabó"}};
        QTest::addRow("%s cells a spreadsheet would run", f)
            << Grid::SimCard << format
            << Rows{{"+36*31#", "+36+cmd|' /C calc'!A0"},
                    {"123", "=" + QString(FieldLimit - 1, u'x')},
                    {"-5", "'@quoted"}};
        QTest::addRow("%s Slovak and Czech names", f)
            << Grid::SimCard << format
            << Rows{{"+421900111222", "Ľubomír Šťastný"}, {"+420777000111", "Jiří Řezníček"}};
    }
}

// write must report lossless for all these rows, and read must give them back. The caller list
// stores no names, so the expected names are cleared first.
void TestPhoneListFiles::roundTrip()
{
    QFETCH(Grid, grid);
    QFETCH(Format, format);
    QFETCH(Rows, rows);
    const QString file = path(QStringLiteral("list.") + suffix(format));
    bool lossless = false;
    QVERIFY(write(file, rows, grid, format, &lossless));
    QVERIFY(lossless);
    const ReadResult back = read(file, grid, format);
    QVERIFY2(back.ok, qPrintable(back.error));
    Rows expected = rows;
    if (grid == Grid::CallerList)
        for (Row &row : expected)
            row.name.clear();
    QCOMPARE(back.rows, expected);
}

// The expected bytes pin down the layouts. CSV writes number;name per row with CR LF line ends and
// names in Windows-1250, as the readCsv row of that name shows, followed by a closing ';' line.
// SIM writes the row count plus one for its own line, then a number line and a name line per row.
void TestPhoneListFiles::savedBytes_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<Format>("format");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("bytes");
    const Rows two = {{"+36301234567", "Béla"}, {"06209876543", "Kő Ödön"}};
    // The literal is split after \xD6 because a following 'd' would otherwise be read as part of
    // the hex escape.
    QTest::newRow("SIM card CSV: number;name, closing ';'")
        << Grid::SimCard << Format::Csv << two
        << QByteArray("+36301234567;B\xE9la\r\n06209876543;K\xF5 \xD6"
                      "d\xF6n\r\n;\r\n");
    QTest::newRow("caller list CSV: number; without names")
        << Grid::CallerList << Format::Csv << two
        << QByteArray("+36301234567;\r\n06209876543;\r\n;\r\n");
    // Only some cells get a leading "'": '+36#31' and '@SUM(A1)' do, while '+36301234567' and
    // '-12.5' are written unchanged.
    QTest::newRow("CSV: a leading \"'\" on what a spreadsheet would run")
        << Grid::SimCard << Format::Csv << Rows{{"+36#31", "@SUM(A1)"}, {"+36301234567", "-12.5"}}
        << QByteArray("'+36#31;'@SUM(A1)\r\n+36301234567;-12.5\r\n;\r\n");
    // Two rows, the second empty, give a count of 3. The empty row still writes its two empty
    // lines.
    QTest::newRow("SIM card SIM: row count with header, number and name lines")
        << Grid::SimCard << Format::Sim << Rows{{"+36301234567", "Béla"}, {"", ""}}
        << QByteArray("3\r\n+36301234567\r\nB\xE9la\r\n\r\n\r\n");
    // The caller list writes an empty line where each name would be.
    QTest::newRow("caller list SIM: empty name lines")
        << Grid::CallerList << Format::Sim << two
        << QByteArray("3\r\n+36301234567\r\n\r\n06209876543\r\n\r\n");
}

void TestPhoneListFiles::savedBytes()
{
    QFETCH(Grid, grid);
    QFETCH(Format, format);
    QFETCH(Rows, rows);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toBytes(rows, grid, format), bytes);
}

// Each row expects a lossy substitute in the first row's line. A character outside the code page
// becomes '?', as does every CR, LF or CSV-splitting ';', while € has a byte of its own in the
// code page.
void TestPhoneListFiles::charactersTheFileCannotHold_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<Format>("format");
    QTest::addColumn<Row>("row");
    QTest::addColumn<QByteArray>("firstRowLine");
    QTest::newRow("no byte in the code page")
        << Grid::SimCard << Format::Csv << Row{"123", QStringLiteral("Ωmega €")}
        << QByteArray("123;?mega \x80");
    // CR LF in a name gives two '?' characters, not one.
    QTest::newRow("line break in a name (CSV)")
        << Grid::SimCard << Format::Csv << Row{"123", "a\r\nb"} << QByteArray("123;a??b");
    QTest::newRow("line break in a number (SIM)")
        << Grid::CallerList << Format::Sim << Row{"12\n3", ""} << QByteArray("12?3");
    QTest::newRow("';' in a CSV number")
        << Grid::CallerList << Format::Csv << Row{"12;3", ""} << QByteArray("12?3;");
}

void TestPhoneListFiles::charactersTheFileCannotHold()
{
    QFETCH(Grid, grid);
    QFETCH(Format, format);
    QFETCH(Row, row);
    QFETCH(QByteArray, firstRowLine);
    // lossless starts true so the test proves toBytes sets it to false.
    bool lossless = true;
    const QByteArray bytes = toBytes({row}, grid, format, &lossless);
    QVERIFY(!lossless);
    // Splitting on LF leaves a CR at each line end. In SIM the first row's number is at index 1,
    // after the count line.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.at(format == Format::Sim ? 1 : 0), firstRowLine + '\r');
    // The line structure holds: the row reads back as one row.
    QCOMPARE(fromBytes(bytes, grid, format).rows.size(), 1);
}

// A line with no ';' is one number. Only the first 100 characters are kept and searched for ';',
// so a ';' at 0-based index 99 splits the line while one at index 100 does not, and the name is
// then dropped.
void TestPhoneListFiles::readCsv_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");
    const QByteArray digits150 = QByteArray(150, '7');
    const QByteArray digits100 = QByteArray(100, '7');
    const QByteArray digits99 = QByteArray(99, '7');

    QTest::newRow("caller line without ';' is a number")
        << Grid::CallerList << QByteArray("+36301234567\r\n") << Rows{{"+36301234567", ""}};
    QTest::newRow("line without ';': first 100 characters")
        << Grid::CallerList << digits150 + "\r\n"
        << Rows{{QString::fromLatin1(digits100), ""}};
    QTest::newRow("';' at character 101 does not split")
        << Grid::SimCard << digits100 + ";Anna\r\n"
        << Rows{{QString::fromLatin1(digits100), ""}};
    QTest::newRow("';' at character 100 splits") << Grid::SimCard << digits99 + ";Anna\r\n"
                                                 << Rows{{QString::fromLatin1(digits99), "Anna"}};
    QTest::newRow("caller list ignores names")
        << Grid::CallerList << QByteArray("123;Anna\r\n") << Rows{{"123", ""}};
    QTest::newRow("second ';' stays in the name")
        << Grid::SimCard << QByteArray("123;a;b\r\n") << Rows{{"123", "a;b"}};
    QTest::newRow("Windows-1250 name") << Grid::SimCard << QByteArray("1;B\xE9la K\xF5\r\n")
                                       << Rows{{"1", QStringLiteral("Béla Kő")}};
    // Without skipping, the first empty line ends the list, so 2;b is never read.
    QTest::newRow("empty line ends the list")
        << Grid::SimCard << QByteArray("1;a\r\n\r\n2;b\r\n") << Rows{{"1", "a"}};
    QTest::newRow("LF, lone CR and CR LF all end lines")
        << Grid::SimCard << QByteArray("1;a\n2;b\r3;c\r\n4;d")
        << Rows{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}};
    // CR, then CR LF, count as two line ends, which makes the empty line that ends the list.
    QTest::newRow("CR CR LF holds an empty line")
        << Grid::SimCard << QByteArray("1;a\r\r\n2;b\r\n") << Rows{{"1", "a"}};
    // A ';' line in the middle is an empty row; the final one is the closing line and gives no
    // row.
    QTest::newRow("';' rows inside the list are rows")
        << Grid::SimCard << QByteArray("1;a\r\n;\r\n2;b\r\n;\r\n")
        << Rows{{"1", "a"}, {"", ""}, {"2", "b"}};
    // A ';' followed by an empty line is taken as the closing line, so only row 1 is read and 9;
    // is never reached.
    QTest::newRow("closing ';' before an empty line")
        << Grid::CallerList << QByteArray("1;\r\n;\r\n\r\n9;\r\n") << Rows{{"1", ""}};
    QTest::newRow("closing ';' alone") << Grid::SimCard << QByteArray(";\r\n") << Rows{};
    QTest::newRow("empty file") << Grid::SimCard << QByteArray() << Rows{};
    // The name is cut to FieldLimit characters, and the next line is still read as its own row.
    QTest::newRow("very long name is cut")
        << Grid::SimCard << "1;" + QByteArray(100000, 'n') + "\r\n2;b"
        << Rows{{"1", QString(FieldLimit, u'n')}, {"2", "b"}};

    QByteArray full = lines("+36301234567;", 1000) + ";\r\n";
    QTest::newRow("full caller list: the 1001st line ';' is not read")
        << Grid::CallerList << full << Rows(1000, Row{"+36301234567", ""});
    QTest::newRow("caller list: a 1001st number is not read")
        << Grid::CallerList << lines("1;", 1000) + "2;\r\n"
        << Rows(1000, Row{"1", ""});
    QTest::newRow("caller list: 1000th line ';' with more behind it is a row")
        << Grid::CallerList << lines("1;", 999) + ";\r\n;\r\n"
        << Rows(999, Row{"1", ""}) + Rows{Row{}};
    QTest::newRow("caller list: 1000th line ';' closing a 999-row list")
        << Grid::CallerList << lines("1;", 999) + ";\r\n"
        << Rows(999, Row{"1", ""});
    // 251 lines give 250 rows, the SIM card limit.
    QTest::newRow("SIM card takes 250 lines")
        << Grid::SimCard << lines("1;x", 251) << Rows(250, Row{"1", "x"});
}

void TestPhoneListFiles::readCsv()
{
    QFETCH(Grid, grid);
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    // The bytes go through a real file and read(), and ok must hold for every row, including the
    // empty file.
    QVERIFY(writeFile(path("in.csv"), bytes));
    const ReadResult result = read(path("in.csv"), grid, Format::Csv);
    QVERIFY(result.ok);
    QCOMPARE(result.rows, rows);
}

// brandok-cli's sim write reads a list with its blank lines left out, and learns of every
// filled row the grid has no room for (a ";" row beyond it holds no number).
void TestPhoneListFiles::blankLinesSkippedAndRowsBeyondTheGrid()
{
    // With BlankLines::Skipped, blank and whitespace-only lines are dropped and not counted. So
    // 1;a is row 1, 2;b is row 2, the 250 3;c lines are rows 3 to 252, ';' is row 253 and 9;z is
    // row 254. Rows 251 and 252 overflow the grid and row 254 holds a number, so rowsBeyondLimit
    // is {251, 252, 254}; the empty row 253 is left out.
    const QByteArray csv = "1;a\r\n\r\n \t\r\n2;b\r\n" + lines("3;c", 250) + ";\r\n9;z\r\n";
    const ReadResult skipped = fromBytes(csv, Grid::SimCard, Format::Csv, BlankLines::Skipped);
    QCOMPARE(skipped.rows.size(), 250);
    QCOMPARE(skipped.rows.at(1), (Row{"2", "b"}));
    QCOMPARE(skipped.rowsBeyondLimit, (QList<int>{251, 252, 254}));
    // The default mode ends at the first blank line, leaving one row and nothing beyond the grid.
    const ReadResult ended = fromBytes(csv, Grid::SimCard, Format::Csv);
    QCOMPARE(ended.rows, (Rows{{"1", "a"}}));
    QVERIFY(ended.rowsBeyondLimit.isEmpty());

    // The count 254 means 253 rows. The 500 '5' lines fill 250 rows, row 251 has an empty number
    // and name x, row 252 is 7 and y, and row 253 runs out of lines. Only row 252 has a number, so
    // it alone is reported.
    const ReadResult sim =
        fromBytes("254\r\n" + lines("5", 500) + "\r\nx\r\n7\r\ny\r\n", Grid::SimCard, Format::Sim);
    QCOMPARE(sim.rows.size(), 250);
    QCOMPARE(sim.rowsBeyondLimit, (QList<int>{252}));
}

void TestPhoneListFiles::readSim_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");
    // Count 4 means three rows. The file ends after the second number, so that row's name and the
    // whole third row are empty.
    QTest::newRow("lines missing at the end give empty cells")
        << Grid::SimCard << QByteArray("4\r\n1\r\na\r\n2") << Rows{{"1", "a"}, {"2", ""}, {}};
    QTest::newRow("caller list skips the name lines")
        << Grid::CallerList << QByteArray("3\r\n1\r\nx\r\n2\r\ny\r\n")
        << Rows{{"1", ""}, {"2", ""}};
    // Blanks around the count are ignored.
    QTest::newRow("count with blanks around it")
        << Grid::SimCard << QByteArray(" 2 \r\n1\r\na\r\n") << Rows{{"1", "a"}};
    // The count includes its own line, so 1 means no rows and the lines after it are not read.
    QTest::newRow("count 1 is the header alone")
        << Grid::SimCard << QByteArray("1\r\n1\r\na\r\n") << Rows{};
    QTest::newRow("count 0") << Grid::SimCard << QByteArray("0\r\n") << Rows{};
    // A count far beyond any limit is still accepted, and reading stops at 250 rows. Every line is
    // '5', so number and name both come out as 5.
    QTest::newRow("SIM card stops at 250 rows")
        << Grid::SimCard << "99999999999999999999\r\n" + lines("5", 1000)
        << Rows(250, Row{"5", "5"});
    // A count of 2000 stops at 1000 caller rows, each using two lines, and the name lines are
    // dropped.
    QTest::newRow("caller list reads up to 1000 rows")
        << Grid::CallerList << "2000\r\n" + lines("5", 4000) << Rows(1000, Row{"5", ""});
    // Inside a SIM file an empty line is an empty cell, unlike CSV, where it ends the list.
    QTest::newRow("empty lines are empty cells, not the end")
        << Grid::SimCard << QByteArray("3\r\n\r\n\r\n7\r\nb\r\n") << Rows{{}, {"7", "b"}};
    // The file uses LF alone and has no final line end; both 5000-character lines are cut to
    // FieldLimit.
    QTest::newRow("long lines are cut")
        << Grid::SimCard << "2\n" + QByteArray(5000, '1') + "\n" + QByteArray(5000, 'x')
        << Rows{{QString(FieldLimit, u'1'), QString(FieldLimit, u'x')}};
}

void TestPhoneListFiles::readSim()
{
    QFETCH(Grid, grid);
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    const ReadResult result = fromBytes(bytes, grid, Format::Sim);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.rows, rows);
}

// The first line must be a plain non-negative decimal count. Each of these fails for both grids
// with no rows and an error naming the file.
void TestPhoneListFiles::simListWithoutRowCountLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("word") << QByteArray("abc\r\n1\r\na\r\n");
    QTest::newRow("number with junk") << QByteArray("3x\r\n1\r\na\r\n");
    QTest::newRow("negative") << QByteArray("-3\r\n1\r\na\r\n");
    QTest::newRow("hexadecimal") << QByteArray("0x10\r\n");
    QTest::newRow("empty first line") << QByteArray("\r\n1\r\na\r\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("a CSV list") << QByteArray("+36301234567;Anna\r\n;\r\n");
}

void TestPhoneListFiles::simListWithoutRowCountLoadsNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(path("bad.sim"), bytes));
    for (const Grid grid : {Grid::SimCard, Grid::CallerList}) {
        const ReadResult result = read(path("bad.sim"), grid, Format::Sim);
        QVERIFY(!result.ok);
        QVERIFY(result.rows.isEmpty());
        QVERIFY2(result.error.contains(QStringLiteral("bad.sim")), qPrintable(result.error));
    }
}

// Reading a missing file fails with its name in the error, and reading a directory fails.
void TestPhoneListFiles::fileErrors()
{
    const ReadResult missing = read(path("missing.csv"), Grid::SimCard, Format::Csv);
    QVERIFY(!missing.ok);
    QVERIFY(missing.error.contains(QStringLiteral("missing.csv")));
    QVERIFY(!read(m_dir.path(), Grid::SimCard, Format::Csv).ok);

    // Writing onto a directory, or into a folder that does not exist, fails; the latter error
    // names the file.
    const Result toDirectory = write(m_dir.path(), numbered(2, true), Grid::SimCard, Format::Csv);
    QVERIFY(!toDirectory.ok);
    const Result toMissingFolder =
        write(path("no/such/folder/list.sim"), numbered(2, true), Grid::SimCard, Format::Sim);
    QVERIFY(!toMissingFolder.ok);
    QVERIFY(toMissingFolder.error.contains(QStringLiteral("list.sim")));

    // An existing file is replaced as a whole.
    QVERIFY(writeFile(path("old.csv"), QByteArray(10000, 'x')));
    // One caller row writes '1;' plus the closing ';', and all 10000 old bytes must be gone.
    QVERIFY(write(path("old.csv"), {{"1", ""}}, Grid::CallerList, Format::Csv));
    QCOMPARE(readAll(path("old.csv")), QByteArray("1;\r\n;\r\n"));

    // A FIFO is refused at once both ways and stays a FIFO; so is the own profile's file.
    if (!PosixOnly::available)
        QSKIP(PosixOnly::NoSpecialFiles);
    // Under POSIX, opening a FIFO for reading waits for a writer, so a read that opened it would
    // hang. The test expects it to fail with 'not a regular file' instead.
    const QString fifo = path("fifo.csv");
    QVERIFY(PosixOnly::makeFifo(fifo));
    const ReadResult fromFifo = read(fifo, Grid::CallerList, Format::Csv);
    QVERIFY(!fromFifo.ok);
    QVERIFY2(fromFifo.error.contains(QStringLiteral("not a regular file")),
             qPrintable(fromFifo.error));
    // The write must fail and leave the FIFO in place rather than replace it with a regular file.
    QVERIFY(!write(fifo, numbered(2, true), Grid::SimCard, Format::Csv).ok);
    QVERIFY(!QFileInfo(fifo).isFile());
    MemoryImage image;
    // OwnProfile::load gets the same FIFO and must refuse it as well.
    QVERIFY(!OwnProfile::load(fifo, image));
}

void TestPhoneListFiles::randomBytesNeverCrash_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<Format>("format");
    QTest::newRow("caller list CSV") << Grid::CallerList << Format::Csv;
    QTest::newRow("SIM card CSV") << Grid::SimCard << Format::Csv;
    QTest::newRow("caller list SIM") << Grid::CallerList << Format::Sim;
    QTest::newRow("SIM card SIM") << Grid::SimCard << Format::Sim;
}

void TestPhoneListFiles::randomBytesNeverCrash()
{
    QFETCH(Grid, grid);
    QFETCH(Format, format);
    // The seed is fixed per grid and format, so a failing round repeats on every run.
    QRandomGenerator random(20261213u + quint32(grid) * 2 + quint32(format));
    // Bytes that matter to the readers, and everything else.
    const QByteArray alphabet("0123456789;;;\r\r\n\n\n +?\x00\xFF\xE9", 22);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        // Half of the SIM rounds start with a count line from -5 to 1199, since bounded excludes
        // its upper end. This makes both accepted and refused headers likely.
        if (format == Format::Sim && random.bounded(2))
            bytes = QByteArray::number(random.bounded(-5, 1200)) + "\r\n";
        // Every tenth round is up to 40000 bytes long and the rest are under 600; one round in
        // four uses any byte value instead of the alphabet.
        const int size = random.bounded(round % 10 == 0 ? 40000 : 600);
        bytes.reserve(bytes.size() + size);
        const bool junk = random.bounded(4) == 0;
        for (int i = 0; i < size; ++i)
            bytes += junk ? char(random.bounded(256))
                          : alphabet.at(random.bounded(int(alphabet.size())));
        const ReadResult result = fromBytes(bytes, grid, format);
        // Whatever the bytes, the rows stay within the grid's limit. Only a SIM file may fail, and
        // then with no rows and a message. Every field is at most FieldLimit long, and caller rows
        // carry no name.
        QVERIFY(result.rows.size() <= rowLimit(grid));
        if (!result.ok)
            QVERIFY(format == Format::Sim && result.rows.isEmpty() && !result.error.isEmpty());
        for (const Row &row : result.rows) {
            QVERIFY(row.number.size() <= FieldLimit && row.name.size() <= FieldLimit);
            QVERIFY(grid == Grid::SimCard || row.name.isEmpty());
        }
        // Whatever was read saves and reads back the same.
        if (result.ok) {
            // CR and LF are replaced by '?', as the writer does with them, and only the row count
            // of the re-read bytes is compared, since the writer may also substitute other
            // characters.
            Rows clean = result.rows;
            for (Row &row : clean)
                for (QString *text : {&row.number, &row.name})
                    text->replace(u'\r', u'?').replace(u'\n', u'?');
            QCOMPARE(fromBytes(toBytes(clean, grid, format), grid, format).rows.size(),
                     clean.size());
        }
    }
}

// Each of the 2048 image bytes is i * 13 + 5 cut to a byte; byte 20, for example, is 265 mod 256 =
// 9, so a shifted or partial copy shows. save must write exactly the first 1024 bytes to
// custom.dat in the given folder.
void TestPhoneListFiles::ownProfile()
{
    MemoryImage image;
    for (int i = 0; i < 2048; ++i)
        image.set(i, std::uint8_t(i * 13 + 5));
    const QString file = OwnProfile::path(m_dir.path());
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("custom.dat"));
    QCOMPARE(QFileInfo(file).absolutePath(), QDir(m_dir.path()).absolutePath());
    QVERIFY(OwnProfile::save(file, image));
    const QByteArray bytes = readAll(file);
    QCOMPARE(bytes, image.bytes().first(1024));

    // Filling with 0xAA first shows that load replaces bytes 0 to 1023 and leaves byte 1024
    // untouched.
    MemoryImage loaded;
    loaded.fill(0xAA);
    QVERIFY(OwnProfile::load(file, loaded));
    QCOMPARE(loaded.view(0, 1024), image.view(0, 1024));
    QCOMPARE(loaded.at(1024), std::uint8_t(0xAA));

    // A longer file gives its first kilobyte.
    QVERIFY(writeFile(file, bytes + QByteArray(500, '\x11')));
    // With 500 bytes appended, the file is longer than 1024. load still takes only the first
    // kilobyte, and byte 1024 keeps the 0 just filled.
    loaded.fill(0);
    QVERIFY(OwnProfile::load(file, loaded));
    QCOMPARE(loaded.view(0, 1024), image.view(0, 1024));
    QCOMPARE(loaded.at(1024), std::uint8_t(0));

    // Saving onto a directory path fails.
    QVERIFY(!OwnProfile::save(m_dir.path(), image).ok);
}

void TestPhoneListFiles::ownProfileIgnoresMissingOrShortFiles_data()
{
    QTest::addColumn<int>("size"); // -1: no file
    QTest::newRow("missing") << -1;
    QTest::newRow("empty") << 0;
    QTest::newRow("1023 bytes") << 1023;
}

void TestPhoneListFiles::ownProfileIgnoresMissingOrShortFiles()
{
    QFETCH(int, size);
    // custom.dat is the same file ownProfile creates in the shared directory, so it is removed
    // first. A size of -1 leaves it missing.
    const QString file = path("custom.dat");
    QFile::remove(file);
    if (size >= 0)
        QVERIFY(writeFile(file, QByteArray(size, '\x42')));
    // The image is filled and copied so the test can show that a failed load changes nothing.
    MemoryImage image;
    image.fill(0x07);
    const MemoryImage before = image;
    QVERIFY(!OwnProfile::load(file, image));
    QVERIFY(image == before);
}

void TestPhoneListFiles::ownProfileSetting_data()
{
    // Only 'True' and 'true' disable; 'False', an empty value and other words such as 'yes' do
    // not.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("junk") << "yes" << false;
}

void TestPhoneListFiles::ownProfileSetting()
{
    QFETCH(QString, value);
    QFETCH(bool, disabled);
    QCOMPARE(OwnProfile::disabledBySetting(value), disabled);
}

// The moc include supplies the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_APPLESS_MAIN(TestPhoneListFiles)
#include "tst_phonelistfiles.moc"
