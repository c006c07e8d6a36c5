/*
 * Runs reads and writes of the SIM phone book from one page's widgets. read and upload first set
 * the entry limit, then ask the session's SimPhoneBook to start. On an empty refusal they reset
 * the progress bar and lock the buttons. From then on SimPhoneBook's signals add grid rows, move
 * the bar and, on finished, unlock everything. Refusals, and writes that end short or with failed
 * entries, leave through the message signal.
 */
#include "SimCardTransfer.h"

#include "session/CommunicatorSession.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

SimCardTransfer::SimCardTransfer(CommunicatorSession &session, Widgets widgets, QObject *parent)
    : QObject(parent), m_session(session), m_w(widgets)
{
    SimPhoneBook &sim = m_session.simPhoneBook();
    connect(m_w.read, &QPushButton::clicked, this, &SimCardTransfer::read);
    connect(m_w.upload, &QPushButton::clicked, this, &SimCardTransfer::upload);
    connect(m_w.cancel, &QPushButton::clicked, this, [this] {
        // The modem is stopped only while the phone book transfer is the engine's running job, so
        // Cancel cannot stop another modem function.
        if (m_session.simPhoneBook().running(m_session.engine()))
            m_session.stopModem();
    });
    connect(&sim, &SimPhoneBook::progressChanged, m_w.progress, [this](int value, int maximum) {
        m_w.progress->setMaximum(maximum);
        // The value is clamped to the maximum, so the bar never reports more than is complete.
        m_w.progress->setValue(std::min(value, maximum));
    });
    connect(&sim, &SimPhoneBook::entryRead, this, [this](const SimPhoneBook::Entry &entry) {
        addRow(entry.index, entry.number, entry.name);
    });
    connect(&sim, &SimPhoneBook::finished, this,
            [this](bool written, bool complete, const QString &summary) {
                setRunning(false);
                // A read shows what it found, whole numbers, and may be uploaded again.
                if (!written) {
                    m_w.upload->setEnabled(true);
                    // After a read the number column is widened, so whole numbers show.
                    m_w.grid->resizeColumnToContents(1);
                }
                // A write that completed with no failed entries, and every read, stay silent; only
                // an incomplete or partly refused write shows its summary.
                if (written && (!complete || m_session.simPhoneBook().failedEntries() > 0))
                    emit message(summary);
            });
}

void SimCardTransfer::setEntryLimitShown(bool shown)
{
    m_entryLimitShown = shown;
    if (m_w.entryLimit)
        m_w.entryLimit->setVisible(shown);
}

void SimCardTransfer::applyEntryLimit()
{
    SimPhoneBook &sim = m_session.simPhoneBook();
    // With the box shown, ticked means 250 entries and unticked 100. A hidden or absent box clears
    // the limit.
    if (m_entryLimitShown && m_w.entryLimit)
        sim.setEntryLimit(m_w.entryLimit->isChecked() ? 250 : 100);
    else
        sim.clearEntryLimit();
}

void SimCardTransfer::setRunning(bool running)
{
    m_w.progress->setVisible(running);
    m_w.cancel->setVisible(running);
    for (QPushButton *button : {m_w.read, m_w.upload, m_w.load, m_w.addRow})
        button->setEnabled(!running);
    if (m_w.entryLimit)
        m_w.entryLimit->setEnabled(!running);
}

void SimCardTransfer::addRow(int index, const QString &number, const QString &name)
{
    const int row = m_w.grid->rowCount();
    m_w.grid->setRowCount(row + 1);
    m_w.grid->setItem(row, 0, new QTableWidgetItem(QString::number(index)));
    m_w.grid->setItem(row, 1, new QTableWidgetItem(number));
    m_w.grid->setItem(row, 2, new QTableWidgetItem(name));
}

void SimCardTransfer::read()
{
    applyEntryLimit();
    const QString refused = m_session.simPhoneBook().read(m_session.engine());
    if (!refused.isEmpty()) {
        emit message(refused);
        return;
    }
    // The grid is emptied only after the read was accepted, so a refused read leaves the old rows
    // on screen.
    m_w.grid->clearContents();
    m_w.grid->setRowCount(0);
    m_w.progress->setValue(0);
    setRunning(true);
}

void SimCardTransfer::upload()
{
    // Moving focus to the grid closes an open cell editor, which commits its text into the item
    // before the rows are gathered.
    if (QWidget *editor = m_w.grid->focusWidget(); editor && editor != m_w.grid)
        m_w.grid->setFocus(); // the cell being edited keeps its text
    QList<SimPhoneBook::Entry> rows;
    for (int row = 0; row < m_w.grid->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            const QTableWidgetItem *item = m_w.grid->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        // A missing cell reads as empty, and an index that is not a number becomes 0 through
        // toInt.
        rows.append({text(0).toInt(), text(1), text(2)});
    }
    applyEntryLimit();
    const QString refused = m_session.simPhoneBook().write(m_session.engine(), rows);
    if (!refused.isEmpty()) {
        emit message(refused);
        return;
    }
    m_w.progress->setValue(0);
    setRunning(true);
}
