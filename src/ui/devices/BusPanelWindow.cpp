/*
 * Modal dialog that polls a BUS panel through the session, shows each channel's reading in a tile
 * and edits channel 1's set value. Showing the window loads the set value, clears the tiles and
 * starts the query. The session's BusPanelQuery then fills tiles on readingArrived and explains on
 * unanswered. Every way of closing passes through done, which stops the query. Editing the set
 * value writes a byte into the form through editForm, and m_showingSetValue keeps updates made
 * from code from writing back.
 */
#include "BusPanelWindow.h"

#include "link/MemoryMap.h"
#include "session/CommunicatorSession.h"
#include "ui/app/BusyNotice.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Tiles per grid row; channel index 5, for example, lands in row 1, column 1.
constexpr int Columns = 4;
} // namespace

BusPanelWindow::BusPanelWindow(CommunicatorSession &session, QWidget *parent)
    : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("BusPanelWindow"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    for (int k = 0; k < BusPanelReading::Channels; ++k) {
        ChannelView view;
        view.panel = new QFrame(this);
        view.panel->setObjectName(QStringLiteral("channel%1").arg(k + 1));
        view.panel->setFrameShape(QFrame::StyledPanel);
        // Automatic background fill is needed for the palette's Window colour to be painted,
        // including the red of a missing channel.
        view.panel->setAutoFillBackground(true);
        view.panel->setMinimumWidth(110);
        auto *inner = new QVBoxLayout(view.panel);
        view.caption = new QLabel(QStringLiteral("CH%1").arg(k + 1), view.panel);
        view.caption->setAlignment(Qt::AlignCenter);
        view.value = new QLabel(view.panel);
        view.value->setObjectName(QStringLiteral("valueLabel"));
        view.value->setAlignment(Qt::AlignCenter);
        QFont big = view.value->font();
        // The value is shown bold at one and a half times the label's font size.
        big.setPointSizeF(big.pointSizeF() * 1.5);
        big.setBold(true);
        view.value->setFont(big);
        inner->addWidget(view.caption);
        inner->addWidget(view.value);
        grid->addWidget(view.panel, k / Columns, k % Columns);
        m_channels << view;
    }
    layout->addLayout(grid);

    // Channel 1's set value beside it.
    auto *setRow = new QHBoxLayout;
    m_setLabel = new QLabel(this);
    m_setValue = new QDoubleSpinBox(this);
    m_setValue->setObjectName(QStringLiteral("setValueSpin"));
    // One decimal in steps of 0.5, from 0 up to the highest set value the reading allows.
    m_setValue->setRange(0, BusPanelReading::MaxSetValue);
    m_setValue->setDecimals(1);
    m_setValue->setSingleStep(0.5);
    setRow->addWidget(m_setLabel);
    setRow->addWidget(m_setValue);
    setRow->addStretch();
    layout->addLayout(setRow);

    // The notice is told whether the bus panel query is the engine's running job.
    layout->addWidget(new BusyNotice(
        m_session.engine(), [this] { return m_session.busPanel().running(m_session.engine()); },
        this, BusyNotice::Start::ByItself));
    auto *bottom = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    bottom->addWidget(m_status, 1);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    bottom->addWidget(m_exit);
    layout->addLayout(bottom);

    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_setValue, &QDoubleSpinBox::valueChanged, this, &BusPanelWindow::setValueEdited);
    connect(&m_session.busPanel(), &BusPanelQuery::readingArrived, this,
            [this](const BusPanelReading &reading) {
                // A new reading clears any earlier no-answer message.
                m_status->clear();
                showReading(reading);
            });
    // No panel answered: no values to show, and the window says why.
    connect(&m_session.busPanel(), &BusPanelQuery::unanswered, this, [this] {
        clearChannels();
        m_status->setText(tr("Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e "
                             "a modulhoz. A lekérdezés folytatódik."));
    });
    clearChannels();
    retranslate();
}

void BusPanelWindow::clearChannels()
{
    // The last reading is forgotten, so retranslate will not redraw values from a closed session,
    // and every tile goes back to the button colour.
    m_reading = BusPanelReading();
    m_hasReading = false;
    for (ChannelView &view : m_channels) {
        QPalette palette = view.panel->palette();
        palette.setColor(QPalette::Window, this->palette().color(QPalette::Button));
        view.panel->setPalette(palette);
        view.value->clear();
    }
}

void BusPanelWindow::showReading(const BusPanelReading &reading)
{
    using State = BusPanelReading::Channel::State;
    m_reading = reading;
    m_hasReading = true;
    for (int k = 0; k < BusPanelReading::Channels; ++k) {
        const auto &channel = reading.channels[k];
        ChannelView &view = m_channels[k];
        QPalette palette = view.panel->palette();
        // A missing channel turns its tile red; every other state keeps the button colour.
        palette.setColor(QPalette::Window, channel.state == State::Missing
                                               ? QColor(Qt::red)
                                               : this->palette().color(QPalette::Button));
        view.panel->setPalette(palette);
        // Values are formatted with the window's locale, so the decimal separator follows the
        // interface language.
        view.value->setText(BusPanelReading::valueText(channel.value, locale()));
    }
}

void BusPanelWindow::showEvent(QShowEvent *event)
{
    // The set value the configuration holds: the form's when it was changed, else byte 140.
    const auto &form = m_session.form();
    // The form's optional value wins when set; otherwise the byte stored in the image is used.
    const int held = form.busPanelSetTemperature
                         ? *form.busPanelSetTemperature
                         : m_session.image().at(MemoryMap::BusPanelTemperature);
    // While this flag is set, setValueEdited ignores valueChanged, so loading the stored value
    // does not write it back into the form.
    m_showingSetValue = true;
    // A stored byte above the spin box range leaves the box as it is. The value is also left alone
    // when the shown value already maps to the same byte, so rounding does not shift it.
    if (held <= BusPanelReading::MaxSetValue &&
        BusPanelReading::setValueByte(m_setValue->value()) != held)
        m_setValue->setValue(held);
    m_showingSetValue = false;

    // Each opening starts with empty tiles, so values from an earlier opening never show.
    clearChannels();
    m_status->clear();
    startQuery();
    QDialog::showEvent(event);
}

// The window has no start button: refused, it waits (the notice says for what) and starts as
// soon as the session is free, if it is still open.
void BusPanelWindow::startQuery()
{
    // start returns false when the session refuses. The retry is queued with this window as
    // context, and it repeats until a start succeeds.
    if (!m_session.busPanel().start(m_session.engine()))
        m_session.whenIdle(this, [this] {
            // A window closed while it waited does not restart the query.
            if (isVisible())
                startQuery();
        });
}

void BusPanelWindow::done(int result)
{
    // "Kilépés", Escape or the frame's close: the query ends.
    m_session.busPanel().stop(m_session.engine());
    QDialog::done(result);
}

void BusPanelWindow::setValueEdited(double value)
{
    if (m_showingSetValue)
        return;
    const int byte = BusPanelReading::setValueByte(value);
    // The new byte goes into the form through the session, with this window named as the editor.
    m_session.editForm(this,
                       [byte](CommunicatorForm &form) { form.busPanelSetTemperature = byte; });
}

void BusPanelWindow::retranslate()
{
    setWindowTitle(tr("BUS panel"));
    m_setLabel->setText(tr("CH1 beállított érték:"));
    m_exit->setText(tr("Kilépés"));
    // Readings are redrawn only when one is held, so an empty window stays empty.
    if (m_hasReading)
        showReading(m_reading); // the decimal separator may change with the language
}

void BusPanelWindow::changeEvent(QEvent *event)
{
    // On a language change the texts set in code are replaced.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
