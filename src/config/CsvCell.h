#pragma once

#include <QString>
#include <QStringView>

// The cells of the ";"-separated files the programs write (event log, production logs,
// provisioning report, phone lists). A spreadsheet that opens such a file takes a cell starting
// with "=", "+", "-", "@", a tab or a CR for a formula, so such a cell is written with a leading
// "'", which the spreadsheet shows as text. Plain numbers and phone numbers stay as they are:
// digits with at most one leading "+" or "-" and at most one "." or "," between them. Every
// writer and reader of these files asks this one place, so that they all agree.
namespace CsvCell {

// Digits, at most one leading "+" or "-", at most one "." or ","; at least one digit.
bool isPlainNumber(QStringView text);
// Whether the cell is written with a leading "'": it starts with "=", "+", "-", "@", a tab or a
// CR and is not a plain number. Leading "'"s are looked through, so that a cell which begins
// with "'" of its own reads back as it was written.
bool needsGuard(QStringView text);
// The cell with a leading "'" when it needs the guard.
QString guarded(const QString &text);
// The reverse of guarded(): the leading "'" is taken off a cell that needs the guard without
// it; any other cell is returned as it is.
QString unguarded(const QString &text);
// A guarded cell that also keeps to one line of a ";"-separated file: ";" and line breaks
// become blanks first.
QString lineCell(const QString &text);

} // namespace CsvCell
