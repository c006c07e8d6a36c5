/*
 * Builds the port picker and runs its automatic search on a single timer. Each tick of step
 * advances a cycle of opening a port, sending the identification request, and then closing and
 * judging it. Meanwhile received feeds the arriving bytes through a frame assembler and sets
 * m_found on a valid reply. accept, reject and a close by the frame all pass through the m_ended
 * guard, so finished is emitted once per showing, and activate clears that guard on each show.
 * Typed names and listed COM entries go through the same COM-number rule before anything is
 * written to "comport".
 */
#include "ComPortWindow.h"

#include "app/PortNaming.h"
#include "app/Scheduler.h"
#include "app/SerialLink.h"
#include "app/SettingsStore.h"
#include "link/Frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The identification request: ReadByte for address 255.
const QByteArray IdentifyRequest = Frame::readByte(255);

QStringList systemPorts()
{
    QStringList ports;
    for (const QString &path : PathPortNaming::systemPorts())
        ports << PortNaming::displayName(path);
    return ports;
}

std::optional<int> comNumber(const QString &name)
{
    // Only COM1 to COM999 match, with no leading zero. typedPort upper-cases its text first, so
    // "com3" is accepted there, while "COM03" and "COM0" are not.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch match = com.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// A typed port: "COM3" (stored as a listed one), or a device path ("/dev/ttyUSB0",
// "\\.\COM12"); anything else is no port.
std::optional<QString> typedPort(const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty() || PortNaming::hasControlCharacter(name))
        return std::nullopt;
    if (const auto number = comNumber(name.toUpper()))
        return WindowsPortNaming::nameForNumber(*number);
    // Device paths are kept as typed; only the COM form is normalised.
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("\\\\.\\")))
        return name;
    return std::nullopt;
}

} // namespace

ComPortWindow::ComPortWindow(SettingsStore &settings, SerialLink &link, Scheduler &scheduler,
                             QWidget *parent)
    : QWidget(parent), m_settings(settings), m_link(link), m_timer(scheduler.createTimer()),
      m_source(&systemPorts)
{
    setObjectName(QStringLiteral("ComPortWindow"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("COM port"));
    auto *layout = new QVBoxLayout(this);
    m_caption = new QLabel(QStringLiteral("COM port"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("portList"));
    layout->addWidget(m_caption);
    layout->addWidget(m_list, 1);
    // A port the list cannot offer (a pseudo-terminal, an adapter the system lists late) is
    // typed here.
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("portPathEdit"));
    layout->addWidget(m_path);
    m_detect = new QPushButton(this);
    m_detect->setObjectName(QStringLiteral("autoDetectButton"));
    layout->addWidget(m_detect);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &ComPortWindow::accept);
    connect(m_cancel, &QPushButton::clicked, this, &ComPortWindow::reject);
    connect(m_detect, &QPushButton::clicked, this, &ComPortWindow::startSearch);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ComPortWindow::accept);
    connect(m_list, &QListWidget::itemClicked, m_path, &QLineEdit::clear);
    connect(m_path, &QLineEdit::returnPressed, this, &ComPortWindow::accept);
    connect(&m_link, &SerialLink::received, this, &ComPortWindow::received);
    m_timer->onTimeout = [this] { step(); };
    retranslate();
    resize(340, 320); // room for the typed port's hint
}

ComPortWindow::~ComPortWindow()
{
    stopSearch();
}

void ComPortWindow::setOkCaption(const QString &caption)
{
    m_ok->setText(caption);
}

void ComPortWindow::setPortSource(std::function<QStringList()> source)
{
    m_source = std::move(source);
    // A new source takes effect at once only while the window is shown; otherwise the next
    // showEvent reads it.
    if (isVisible())
        activate();
}

QStringList ComPortWindow::ports() const
{
    QStringList list;
    for (int i = 0; i < m_list->count(); ++i)
        list << m_list->item(i)->text();
    return list;
}

QString ComPortWindow::selectedPort() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // Only an entry that is both current and selected counts as a choice.
    return item && item->isSelected() ? storedName(item->text()) : QString();
}

bool ComPortWindow::searching() const
{
    return m_timer->isActive();
}

QString ComPortWindow::storedName(const QString &entry)
{
    // Ports from COM10 on are opened through the device namespace.
    if (const auto number = comNumber(entry))
        return WindowsPortNaming::nameForNumber(*number);
    return entry;
}

// Each showing lists the ports that exist now, and the one in use where the system does not
// list it, and selects the one in use; nothing is written.
void ComPortWindow::activate()
{
    m_ended = false;
    m_list->clear();
    m_path->clear();
    QStringList ports = m_source();
    const QString stored = PortNaming::displayName(m_settings.read(QStringLiteral("comport")));
    // A stored port that the system no longer lists is added only if it still parses as a port, so
    // a garbled setting never becomes an entry.
    if (!stored.isEmpty() && !ports.contains(stored) && typedPort(stored))
        ports << stored;
    m_list->addItems(ports);
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
    // An empty "comport" means the first listed port: that entry shows as the one in use. A
    // stored name that is no port selects nothing, so OK cannot store a port unasked.
    if (stored.isEmpty() && m_list->count() > 0) {
        m_list->setCurrentRow(0);
        return;
    }
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->text() == stored) {
            m_list->setCurrentRow(i);
            break;
        }
}

void ComPortWindow::retranslate()
{
    // A caption set by setOkCaption survives language changes; only an empty caption gets the
    // default text.
    if (m_ok->text().isEmpty())
        m_ok->setText(tr("Rendben (kilép)"));
    m_cancel->setText(tr("Mégse"));
    m_path->setPlaceholderText(tr("Más port: például COM12 vagy /dev/ttyUSB0"));
    // The start window's wording for the same search.
    m_detect->setText(QCoreApplication::translate("StartWindow", "COM port automatikus keresése"));
}

void ComPortWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ComPortWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activate();
}

void ComPortWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ComPortWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window by its frame leaves like "Mégse".
    stopSearch();
    // end may already have emitted finished and hidden the window. The flag keeps a later close
    // from reporting a second time.
    if (!m_ended) {
        m_ended = true;
        emit finished(false);
    }
    QWidget::closeEvent(event);
}

void ComPortWindow::accept()
{
    stopSearch();
    QString port = selectedPort();
    // Typed text takes precedence over the list selection. Clicking a list entry clears the text
    // field, so the two do not compete.
    if (!m_path->text().trimmed().isEmpty()) {
        const std::optional<QString> typed = typedPort(m_path->text());
        if (!typed) {
            auto *box = new QMessageBox(
                QMessageBox::Warning, windowTitle(),
                tr("„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) "
                   "vagy az eszköz elérési útját (/dev/ttyUSB0).")
                    .arg(m_path->text().trimmed()),
                QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("portRefused"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            // The refusal box opens without blocking and deletes itself when closed, leaving the
            // window open for another try.
            box->open();
            return;
        }
        port = *typed;
    }
    // With neither a selection nor typed text, nothing is written and finished reports false.
    if (!port.isEmpty())
        m_settings.write(QStringLiteral("comport"), port);
    end(!port.isEmpty());
}

void ComPortWindow::reject()
{
    stopSearch();
    end(false);
}

void ComPortWindow::end(bool stored)
{
    if (m_ended)
        return;
    m_ended = true;
    hide();
    emit finished(stored);
}

void ComPortWindow::startSearch()
{
    // The modulo in step needs a port count above zero.
    if (m_list->count() == 0)
        return;
    m_port = 0;
    m_step = 0;
    m_found = false;
    // The search probes at 9600 baud.
    m_link.setBaudRate(9600);
    m_timer->start(StepMs);
}

void ComPortWindow::stopSearch()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    // The link is closed only when a search was running, so a plain accept or close leaves it
    // alone.
    m_link.close();
}

void ComPortWindow::step()
{
    // After the last entry the position wraps to the first. At 240 ms per port (3 × 80), a list of
    // five ports is visited once every 1.2 s until one answers.
    switch (m_step) {
    case 0:
        // A port that does not open stays closed and simply does not answer.
        m_list->setCurrentRow(m_port);
        m_link.open(storedName(m_list->item(m_port)->text()));
        m_step = 1;
        break;
    case 1:
        m_link.write(IdentifyRequest);
        // Clearing right after the write drops any partial frame left from the previous port.
        m_assembler.clear();
        m_step = 2;
        break;
    default: {
        m_step = 0;
        m_link.close();
        if (!m_found) {
            m_port = (m_port + 1) % m_list->count();
            break;
        }
        m_timer->stop();
        const QString name = m_list->item(m_port)->text();
        // The result names COM ports by number and any other port by its full entry text.
        const auto number = comNumber(name);
        auto *box = new QMessageBox(QMessageBox::Information, windowTitle(),
                                    number ? QStringLiteral("Ready COM") + QString::number(*number)
                                           : QStringLiteral("Ready ") + name,
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("searchResult"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        break;
    }
    }
}

void ComPortWindow::received(const QByteArray &bytes)
{
    if (!m_timer->isActive())
        return;
    const auto frame = m_assembler.add(bytes);
    if (!frame)
        return;
    if (Frame::checkFrame(*frame) != Frame::FrameCheck::Ok)
        return;
    // Byte 3 is read only after checkFrame passes, so a damaged reply never marks the port found.
    const int data = std::uint8_t(frame->at(3));
    if (data > 10 && data <= 253)
        m_found = true;
}
