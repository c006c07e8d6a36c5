/*
 * Formats every production log line and appends those lines to the files of one directory. The
 * ProductionLog functions only build text: cells() closes each value with ';', stamp() gives the
 * time, and exportFileName() picks the per-device export file. ProductionLogWriter::append reads
 * an existing file whole, makes sure it ends with a line break, adds the encoded line with CR LF
 * and replaces the file through QSaveFile. writeRecord chains three appends and stops at the first
 * one that fails. The reason for a failure is kept in m_error for errorText().
 */
#include "ProductionLog.h"

#include "config/CsvCell.h"
#include "config/TextCodec.h"
#include "config/UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ProductionLog {

namespace {

QString cells(const QStringList &values)
{
    QString line;
    // The last value also gets its ';', so two values give "cell;cell;" and a single value gives
    // "cell;".
    for (const QString &value : values)
        line += CsvCell::lineCell(value) + QLatin1Char(';');
    return line;
}

} // namespace

QString stamp(const QDateTime &when)
{
    // The year comes first with two digits, and colons separate the date parts as well as the time
    // parts.
    return when.toString(QStringLiteral("yy:MM:dd HH:mm:ss"));
}

QString exportFileName(int deviceType, int testType)
{
    QString name;
    // Only the listed device types have fixed names. Type 80, for example, gets "EXP_80.csv".
    switch (deviceType) {
    case 71:
        name = QStringLiteral("EXP_QZEN.csv");
        break;
    case 72:
        name = QStringLiteral("EXP_ORVAN.csv");
        break;
    case 73:
        name = QStringLiteral("EXP_LISKET.csv");
        break;
    case 74:
        name = QStringLiteral("EXP_TARMEL.csv");
        break;
    case 75:
        name = QStringLiteral("EXP_DOVRIN.csv");
        break;
    case 76:
        name = QStringLiteral("EXP_NORBEAK.csv");
        break;
    case 77:
        name = QStringLiteral("EXP_Plenvar.csv");
        break;
    case 90:
        name = QStringLiteral("EXP_VORLA.csv");
        break;
    default:
        name = QStringLiteral("EXP_%1.csv").arg(deviceType);
        break;
    }
    // Test type 1 with device 80 gives "REPAIRnew_EXP_80.csv". Type 0 or any other value keeps the
    // bare name.
    if (testType == 1)
        return QStringLiteral("REPAIRnew_") + name;
    if (testType == 2)
        return QStringLiteral("REPAIR_") + name;
    return name;
}

QString header()
{
    // Fourteen columns, each closed by ';', one for each of the fourteen cells that recordLine
    // writes.
    return QStringLiteral("IMEI;type;GSM firmware;GSM boot;S900 SW;V3;V4;ref;Network power; TEST "
                          "time;TEST date;Test type 0/1/2;Test remark;SIM_IMSI;");
}

QString recordLine(const ProductionRecord &r)
{
    // The boot version stands before the firmware, as in every record already written,
    // although the header names them the other way round.
    const int major = r.firmwareMajor > 99 ? 0 : r.firmwareMajor;
    // When no voice call was made, "*NO.VC" is added after the remark in the same cell.
    return cells({r.imei, QString::number(r.gsmType), QString::number(r.gsmBoot),
                  QString::number(major) + QString::number(r.firmwareMinor), r.modemRevision, r.v3,
                  r.v4, r.ref, QString::number(r.networkPower), QString::number(r.testSeconds),
                  stamp(r.finished), QString::number(r.testType),
                  r.remark + (r.called ? QString() : QStringLiteral("*NO.VC")), r.imsi});
}

QString startLine(const QDateTime &when)
{
    return QStringLiteral("Start Test;") + stamp(when) + QLatin1Char(';');
}

QString failedLine(const QDateTime &when, const QString &imei)
{
    // The IMEI cell is written even when the IMEI was never read and is still empty.
    return QStringLiteral("ERROR test;") + stamp(when) + QLatin1Char(';') + cells({imei});
}

QString passedLine(const QDateTime &when, const QString &imei, const QString &imsi)
{
    return QStringLiteral("Successful test;") + stamp(when) + QLatin1Char(';') +
           cells({imei, imsi});
}

bool validImei(const QString &imei)
{
    // The comparison with '0' and '9' accepts only ASCII digits, so the IMEI can be used directly
    // as a file name.
    if (imei.size() != 15)
        return false;
    for (QChar c : imei)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace ProductionLog

ProductionLogWriter::ProductionLogWriter(QString directory) : m_directory(std::move(directory)) {}

QString ProductionLogWriter::path(const QString &fileName) const
{
    // A relative name is joined to the start directory.
    return QDir(m_directory).filePath(fileName);
}

bool ProductionLogWriter::logStart(const QDateTime &when)
{
    // All three TESTlog.csv writers pass the same first line. It is written only when the file
    // does not exist yet.
    return append(QString::fromLatin1(ProductionLog::TestLogName), ProductionLog::startLine(when),
                  QStringLiteral("Start...;;"));
}

bool ProductionLogWriter::logFailed(const QDateTime &when, const QString &imei)
{
    return append(QString::fromLatin1(ProductionLog::TestLogName),
                  ProductionLog::failedLine(when, imei), QStringLiteral("Start...;;"));
}

bool ProductionLogWriter::logPassed(const QDateTime &when, const QString &imei, const QString &imsi)
{
    return append(QString::fromLatin1(ProductionLog::TestLogName),
                  ProductionLog::passedLine(when, imei, imsi), QStringLiteral("Start...;;"));
}

bool ProductionLogWriter::writeRecord(const ProductionRecord &record, int deviceType)
{
    // The check comes before any file is touched. The IMEI shown in the message is cut to 40
    // characters.
    if (!ProductionLog::validImei(record.imei)) {
        m_error =
            QCoreApplication::translate(
                "ProductionLog", "Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.")
                .arg(CsvCell::lineCell(record.imei).left(40));
        return false;
    }
    const QString line = ProductionLog::recordLine(record);
    // The export file is written first and gets the header if it is new, then the unit's own file,
    // then the all-tests file. Because of &&, a failure in a later file leaves the earlier files
    // already written.
    return append(ProductionLog::exportFileName(deviceType, record.testType), line,
                  ProductionLog::header()) &&
           append(record.imei + QStringLiteral(".csv"), line) &&
           append(QString::fromLatin1(ProductionLog::AllTestsName), line);
}

bool ProductionLogWriter::append(const QString &fileName, const QString &line,
                                 const QString &firstLine)
{
    const QString filePath = path(fileName);
    QByteArray bytes;
    // An existing file never gets firstLine, even when it is empty.
    if (QFileInfo::exists(filePath)) {
        // A line of a few hundred bytes for every unit tested.
        const UserFile::Contents existing =
            UserFile::readAll(filePath, {"a production log", 256 << 20});
        if (!existing.ok()) {
            m_error = QCoreApplication::translate("ProductionLog", "A(z) %1 fájl nem olvasható: %2")
                          .arg(QDir::toNativeSeparators(filePath), existing.error);
            return false;
        }
        bytes = existing.bytes;
        // Without this, a last line that has no line end would run into the new line. An empty
        // file gets nothing added.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    } else if (!firstLine.isEmpty()) {
        bytes = TextCodec::encode(firstLine) + "\r\n";
    }
    bytes += TextCodec::encode(line) + "\r\n";

    // The whole file is replaced in one step: a write that fails leaves the old log as it was.
    QSaveFile file(filePath);
    // A short write counts as a failure. If commit() is never reached, QSaveFile discards its
    // temporary file, so the old log is kept.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = QCoreApplication::translate("ProductionLog", "A(z) %1 fájl nem írható: %2")
                      .arg(QDir::toNativeSeparators(filePath), file.errorString());
        return false;
    }
    return true;
}
