/*
 * Edits a module's phone number to notify and a table of position zones, each a minimum and
 * maximum latitude and longitude, through a ZoneModuleExchange on an AuxEngine owned by the
 * window. Showing the window asks for the version first. Read becomes available only after
 * versionKnown arrives, and send only after a completed read. A read fills the phone field and the
 * table; a send parses every cell back into a coordinate and stops on the first bad cell. The
 * wiring button only calls the callback passed in.
 */
#include "ZoneModuleWindow.h"

#include "devices/AuxEngine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

ZoneModuleWindow::ZoneModuleWindow(AuxPort port, std::function<void()> openWiring, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZoneModuleWindow"));
    // No tick or baud is given, so those engine settings keep their defaults.
    m_engine = std::make_unique<AuxEngine>(
        port.link, port.scheduler,
        AuxEngine::Environment{.portName = port.portName, .ready = port.ready, .demo = port.demo});
    m_exchange = std::make_unique<ZoneModuleExchange>(*m_engine);

    auto *grid = new QGridLayout(this);
    m_phoneLabel = new QLabel(this);
    // Shows "?" until a read replaces it with the module's number.
    m_phone = new QLineEdit(QStringLiteral("?"), this);
    m_phone->setObjectName(QStringLiteral("phoneEdit"));
    m_phone->setMaxLength(ZoneModuleExchange::PhoneWidth);
    grid->addWidget(m_phoneLabel, 0, 0);
    grid->addWidget(m_phone, 0, 1, 1, 3);
    m_minimumLabel = new QLabel(this);
    m_maximumLabel = new QLabel(this);
    grid->addWidget(m_minimumLabel, 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_maximumLabel, 1, 2, 1, 2, Qt::AlignCenter);
    // Columns follow the header order: latitude min, longitude min, latitude max, longitude max.
    // showZones and startWrite use the same column index into each Zone.
    m_table = new QTableWidget(ZoneModuleExchange::ZoneCount, 4, this);
    m_table->setObjectName(QStringLiteral("zoneTable"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Latitude min"), QStringLiteral("Longitude min"),
         QStringLiteral("Latitude max"), QStringLiteral("Longitude max")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every cell gets an item up front, so item(r, c) in showZones and startWrite finds one for
    // each of the four columns.
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            m_table->setItem(r, c, new QTableWidgetItem);
    grid->addWidget(m_table, 2, 0, 1, 4);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    grid->addWidget(m_version, 3, 0, 1, 4);
    m_progress = new QProgressBar(this);
    m_progress->hide();
    grid->addWidget(m_progress, 4, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    m_read = new QPushButton(this);
    m_read->setObjectName(QStringLiteral("readButton"));
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_wiring = new QPushButton(this);
    m_quit = new QPushButton(this);
    // Both wait for the version reply; setIdle enables read only once a minor version is known.
    m_read->setEnabled(false);
    m_send->setEnabled(false);
    for (QPushButton *b : {m_read, m_send, m_wiring})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_quit);
    grid->addLayout(buttons, 5, 0, 1, 4);
    resize(640, 560);

    connect(m_read, &QPushButton::clicked, this, [this] {
        if (m_exchange->read())
            setIdle(false);
    });
    connect(m_send, &QPushButton::clicked, this, &ZoneModuleWindow::startWrite);
    connect(m_wiring, &QPushButton::clicked, this, [openWiring] {
        // An empty callback makes the button do nothing.
        if (openWiring)
            openWiring();
    });
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_engine.get(), &AuxEngine::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_exchange.get(), &ZoneModuleExchange::versionKnown, this, [this](int minor) {
        // For example, minor 3 is shown as version 1.3.
        m_version->setText(tr("szoftver verzio> 1.") + QString::number(minor));
        setIdle(true);
    });
    connect(m_exchange.get(), &ZoneModuleExchange::readFinished, this, [this] {
        m_phone->setText(m_exchange->phone());
        showZones();
        QApplication::beep();
        setIdle(true);
    });
    connect(m_exchange.get(), &ZoneModuleExchange::written, this, [this] { setIdle(true); });
    retranslate();
}

ZoneModuleWindow::~ZoneModuleWindow() = default;

void ZoneModuleWindow::start()
{
    // Runs on every show, but queries only while no version is known, so showing the window again
    // after a successful query sends nothing.
    if (m_exchange->minorVersion() < 0)
        m_exchange->queryVersion();
}

void ZoneModuleWindow::showZones()
{
    const auto &zones = m_exchange->zones();
    // Fills as many rows as the exchange holds zones, each cell formatted by the exchange.
    for (int r = 0; r < zones.size(); ++r)
        for (int c = 0; c < 4; ++c)
            m_table->item(r, c)->setText(ZoneModuleExchange::formatCoordinate(zones[r][c]));
}

void ZoneModuleWindow::startWrite()
{
    QList<ZoneModuleExchange::Zone> zones;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        ZoneModuleExchange::Zone zone{};
        for (int c = 0; c < 4; ++c) {
            const auto value = ZoneModuleExchange::parseCoordinate(m_table->item(r, c)->text());
            // The first cell that does not parse is selected and warned about, and nothing is
            // passed to the exchange.
            if (!value) {
                m_table->setCurrentCell(r, c);
                QMessageBox::warning(this, windowTitle(), tr("hiba GPS ertek"));
                return;
            }
            zone[c] = *value;
        }
        zones << zone;
    }
    // The exchange can still refuse the phone number or the zones; a non-empty text is its reason.
    const QString refusal = m_exchange->write(m_phone->text(), zones);
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return;
    }
    setIdle(false);
}

void ZoneModuleWindow::setIdle(bool idle)
{
    // A negative minor version means no version reply has arrived yet.
    const bool known = m_exchange->minorVersion() >= 0;
    m_read->setEnabled(idle && known);
    m_send->setEnabled(idle && known && m_exchange->readComplete());
    m_progress->setVisible(!idle);
}

void ZoneModuleWindow::retranslate()
{
    setWindowTitle(QStringLiteral("VLKM_SKELDA"));
    m_phoneLabel->setText(tr("Értesitendő telefonszám:"));
    m_minimumLabel->setText(tr("Pozició minumum érték"));
    m_maximumLabel->setText(tr("Pozició maximum érték"));
    // Until the version is known the label keeps its empty start text.
    if (m_exchange->minorVersion() >= 0)
        m_version->setText(tr("szoftver verzio> 1.") + QString::number(m_exchange->minorVersion()));
    m_read->setText(tr("Olvasás"));
    m_send->setText(tr("Elküldés"));
    m_wiring->setText(tr("Bekötési rajz"));
    m_quit->setText(tr("Kilépés"));
}

void ZoneModuleWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ZoneModuleWindow::closeEvent(QCloseEvent *event)
{
    // Any running exchange is cancelled before the base handler runs, and closed is emitted after
    // it.
    m_engine->cancel();
    QWidget::closeEvent(event);
    emit closed();
}

void ZoneModuleWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The base handler runs first, then the version query is started.
    start();
}
