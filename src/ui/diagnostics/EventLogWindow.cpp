/*
 * An application-modal window that reads a device's event log through the session's EventLogRead
 * into a six-column table and saves or loads that table as CSV. startRead clears the grid and
 * starts the read. Each recordRead signal reaches addRow, which decodes one record into its row,
 * and finished resets the controls. Export collects grid columns 1 and up into an EventLogCsv
 * table. Open replaces the grid with the file's rows and keeps the file's header for the next
 * export. When the model code equals TrackerModel, clicking the note column parses a GPS fix into
 * a map link and button, and into an embedded map when WebEngine is built in.
 */
#include "EventLogWindow.h"

#include "diagnostics/EventLogCsv.h"
#include "diagnostics/GpsFix.h"
#include "session/CommunicatorSession.h"
#include "ui/app/BusyNotice.h"
#include "ui/app/CommandGuard.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#ifdef BRANDOK_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

namespace {
// Compared with the code given to setModelCode; it decides whether the map row shows and whether
// note clicks react.
constexpr int TrackerModel = 76;
// Zero-based index of the last grid column, "Megjegyzés / paraméter".
constexpr int NoteColumn = 5;
} // namespace

EventLogWindow::EventLogWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("EventLogWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(900, 720);
    auto *layout = new QVBoxLayout(this);
    m_headline = new QLabel(this);
    QFont big = m_headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_headline->setFont(big);
    layout->addWidget(m_headline);

    // Column 0 holds the row number and columns 1-5 hold the record's cells. Only the first five
    // get fixed widths; the last one stretches.
    m_grid = new QTableWidget(0, 6, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 50);
    m_grid->setColumnWidth(1, 180);
    m_grid->setColumnWidth(2, 170);
    m_grid->setColumnWidth(3, 70);
    m_grid->setColumnWidth(4, 110);
    layout->addWidget(m_grid, 1);

    m_mapRow = new QWidget(this);
    auto *map = new QHBoxLayout(m_mapRow);
    map->setContentsMargins(0, 0, 0, 0);
    m_mapLink = new QLabel(m_mapRow);
    m_mapLink->setObjectName(QStringLiteral("mapLink"));
    // Plain text shows the URL literally. Mouse selection lets the user copy it.
    m_mapLink->setTextFormat(Qt::PlainText);
    m_mapLink->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_mapLink->setWordWrap(true);
    m_mapButton = new QPushButton(m_mapRow);
    m_mapButton->setObjectName(QStringLiteral("mapButton"));
    m_mapButton->setEnabled(false);
    map->addWidget(m_mapLink, 1);
    map->addWidget(m_mapButton);
    m_mapRow->hide();
    layout->addWidget(m_mapRow);
#ifdef BRANDOK_HAVE_WEBENGINE
    // Built with WebEngine: the selected position is shown on the map below the grid, too.
    auto *view = new QWebEngineView(this);
    view->setObjectName(QStringLiteral("mapView"));
    view->setMinimumHeight(300);
    view->hide();
    layout->addWidget(view, 2);
    m_mapView = view;
#endif

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->hide();
    layout->addWidget(m_progress);

    layout->addWidget(new BusyNotice(
        m_session.engine(), [this] { return m_session.eventLog().running(m_session.engine()); },
        this));
    auto *buttons = new QHBoxLayout;
    m_read = new QPushButton(this);
    m_stop = new QPushButton(this);
    m_export = new QPushButton(this);
    m_open = new QPushButton(this);
    m_exit = new QPushButton(this);
    m_read->setObjectName(QStringLiteral("readButton"));
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_export->setObjectName(QStringLiteral("exportButton"));
    m_open->setObjectName(QStringLiteral("openButton"));
    m_exit->setObjectName(QStringLiteral("exitButton"));
    for (QPushButton *b : {m_read, m_stop, m_export, m_open})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);

    connect(m_read, &QPushButton::clicked, this, &EventLogWindow::startRead);
    (new CommandGuard(m_session.engine(), this))->add(m_read);
    connect(m_stop, &QPushButton::clicked, this, &EventLogWindow::stopRead);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    const auto fileError = [this](const QString &error) {
        QMessageBox::warning(this, windowTitle(), error);
    };
    connect(m_export, &QPushButton::clicked, this, [this, fileError] {
        const QString name = QFileDialog::getSaveFileName(this, QString(), QString(),
                                                          QStringLiteral("Excel (*.csv *.CSV)"));
        QString error;
        // Appends ".csv" when the name lacks it, ignoring case: "log" becomes "log.csv", while
        // "log.CSV" is kept as is.
        if (!name.isEmpty() && !exportCsv(name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                                              ? name
                                              : name + QStringLiteral(".csv"),
                                          &error))
            fileError(error);
    });
    connect(m_open, &QPushButton::clicked, this, [this, fileError] {
        const QString name = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("Excel (*.csv *.CSV)"));
        QString error;
        if (!name.isEmpty() && !openCsv(name, &error))
            fileError(error);
    });
    connect(m_mapButton, &QPushButton::clicked, this, [this] {
        if (m_mapUrl.isValid())
            QDesktopServices::openUrl(m_mapUrl);
    });
    connect(m_grid, &QTableWidget::cellClicked, this, &EventLogWindow::cellSelected);

    EventLogRead &read = m_session.eventLog();
    connect(&read, &EventLogRead::recordRead, this, &EventLogWindow::addRow);
    connect(&read, &EventLogRead::finished, this, &EventLogWindow::readFinished);
    // Each warning opens without blocking and deletes itself when closed. The int argument is
    // ignored.
    connect(&read, &EventLogRead::unconfirmed, this, [this](int, const QString &problem) {
        auto *box =
            new QMessageBox(QMessageBox::Warning, windowTitle(), problem, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("unconfirmedMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    retranslate();
}

void EventLogWindow::setHeadline(const QString &text)
{
    // Every '&' is removed, for example "Ese&mény" becomes "Esemény".
    m_headline->setText(QString(text).remove(QLatin1Char('&')));
}

void EventLogWindow::setModelCode(int code)
{
    m_modelCode = code;
    // m_mapView is null in builds without WebEngine, hence the check below.
    m_mapRow->setVisible(code == TrackerModel);
    if (m_mapView)
        m_mapView->setVisible(code == TrackerModel);
}

void EventLogWindow::retranslate()
{
    setWindowTitle(tr("Eseménynapló"));
    m_grid->setHorizontalHeaderLabels({QString(), tr("Esemény"), tr("Dátum"), tr("GSM 0-31"),
                                       tr("Hálózat"), tr("Megjegyzés / paraméter")});
    m_read->setText(tr("Olvasás"));
    m_stop->setText(tr("Olvasás megállítása"));
    m_export->setText(tr("Export CSV"));
    m_open->setText(tr("Open CSV"));
    m_exit->setText(tr("Kilépés"));
    m_mapButton->setText(tr("Térkép megnyitása"));
}

void EventLogWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void EventLogWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hides a progress bar left over from an earlier showing.
    m_progress->hide();
}

void EventLogWindow::closeEvent(QCloseEvent *event)
{
    // Stops any running read so it does not keep filling a hidden window.
    stopRead();
    QWidget::closeEvent(event);
}

void EventLogWindow::startRead()
{
    // The captions are taken once per read, so every record of one read decodes with the same
    // captions. Without a captions function, the defaults are used.
    m_readCaptions = m_captions ? m_captions() : EventRecord::PageCaptions();
    m_grid->setRowCount(0);
    m_progress->setValue(0);
    m_progress->show();
    m_read->setEnabled(false);
    // Refused while another command runs: nothing was read, and the notice says why.
    if (!m_session.eventLog().start(m_session.engine())) {
        m_progress->hide();
        m_read->setEnabled(true);
        return;
    }
    if (m_session.engine().commandCode() == 0) // demo: nothing is read
        readFinished();
}

void EventLogWindow::stopRead()
{
    // Resets the controls the same way readFinished does, whether or not a read was running.
    m_session.eventLog().stop(m_session.engine());
    m_progress->hide();
    m_progress->setValue(0);
    m_read->setEnabled(true);
}

void EventLogWindow::readFinished()
{
    m_progress->hide();
    m_progress->setValue(0);
    m_read->setEnabled(true);
}

void EventLogWindow::setRow(int row, const QStringList &cells)
{
    // Rows are 1-based. Row 3 goes to grid index 2, and the grid grows to at least 3 rows but
    // never shrinks here. Cells beyond EventLogCsv::Columns are dropped.
    if (m_grid->rowCount() < row)
        m_grid->setRowCount(row);
    m_grid->setItem(row - 1, 0, new QTableWidgetItem(QString::number(row)));
    for (int c = 0; c < cells.size() && c < EventLogCsv::Columns; ++c)
        m_grid->setItem(row - 1, c + 1, new QTableWidgetItem(cells.at(c)));
}

void EventLogWindow::addRow(int row, const QByteArray &record)
{
    // The bar moves by five per record and starts again: the log's length is not known.
    const int next = m_progress->value() + 5;
    // Cycles 0, 5, ..., 95 and back: from 95 the next value is 100, which is over 99, so the bar
    // restarts at 0.
    m_progress->setValue(next > 99 ? 0 : next);
    setRow(row, EventRecord::decode(record, m_readCaptions).cells());
}

bool EventLogWindow::exportCsv(const QString &fileName, QString *error)
{
    EventLogCsv::Table table;
    // Reuses the header of the last opened CSV, otherwise the default header.
    table.header = m_csvHeader.isEmpty() ? EventLogCsv::defaultHeader() : m_csvHeader;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        // Starts at 1, so the row-number column is not exported. Empty cells become empty strings.
        for (int c = 1; c <= EventLogCsv::Columns; ++c) {
            const QTableWidgetItem *item = m_grid->item(r, c);
            cells << (item ? item->text() : QString());
        }
        table.rows << cells;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(EventLogCsv::write(table)) >= 0 &&
        file.commit())
        return true;
    if (error)
        *error = fileName + QStringLiteral(": ") + file.errorString();
    return false;
}

bool EventLogWindow::openCsv(const QString &fileName, QString *error)
{
    // On a read error the grid and the saved header stay untouched, and the reader's message is
    // passed back.
    const UserFile::Contents file = UserFile::readAll(fileName, EventLogCsv::FileKind);
    if (!file.ok()) {
        if (error)
            *error = file.error;
        return false;
    }
    const EventLogCsv::Table table = EventLogCsv::read(file.bytes);
    m_csvHeader = table.header;
    // Clearing to zero first drops the old items before the grid is sized to the file's rows.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(table.rows.size()));
    for (int r = 0; r < table.rows.size(); ++r)
        setRow(r + 1, table.rows.at(r));
    return true;
}

void EventLogWindow::cellSelected(int row, int column)
{
    // Only the tracker model's note column reacts to clicks.
    if (m_modelCode != TrackerModel || column != NoteColumn)
        return;
    const QTableWidgetItem *item = m_grid->item(row, column);
    // Text that is missing or cannot be parsed gives an invalid URL. The button is then disabled
    // and the embedded map is not navigated.
    m_mapUrl = GpsFix::parse(item ? item->text() : QString()).mapUrl();
    m_mapLink->setText(m_mapUrl.toString(QUrl::FullyEncoded));
    m_mapButton->setEnabled(m_mapUrl.isValid());
#ifdef BRANDOK_HAVE_WEBENGINE
    if (m_mapUrl.isValid())
        static_cast<QWebEngineView *>(m_mapView)->setUrl(m_mapUrl);
#endif
}
