#pragma once

#include "config/CompactViews.h"

#include <QLineEdit>

// An output's "Idő:" as the compact views type it: a whole number in the unit shown. What
// cannot be taken (not a number, outside 1-65535 seconds) is marked at once and named by
// problemText(); the views refuse to send while a field has one, so a value the user never
// saw cannot reach the device.
class OutputTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OutputTimeEdit(QWidget *parent = nullptr);

    void setSeconds(int seconds);
    // The unit changes the display only: the value stays what the field holds.
    void setMinutes(bool minutes);
    bool minutes() const { return m_minutes; }
    OutputTimeInput input() const { return OutputTimeInput::parse(text(), m_minutes); }
    // Empty while the text can be taken.
    QString problemText() const;

private:
    void mark();

    bool m_minutes = false;
};
