/*
 * Shows the history store's entries as a two-level tree: one top-level row per device key, with
 * entry rows under it. reload() reads the whole list into m_entries but only records each device's
 * entry indices in m_pending; fillDevice turns them into rows when the device is expanded or when
 * setCurrentId must search it. Entry rows carry the entry id under IdRole, which currentId reads
 * and every button action starts from; device rows give 0, which disables the buttons. Open,
 * restore and save load the image through loadImage, which reports a failure through showProblem,
 * while open, restore and compare only emit signals.
 */
#include "HistoryWindow.h"

#include "history/CompareSource.h"
#include "history/SettingsCompare.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The entry id of a row; device rows hold none.
constexpr int IdRole = Qt::UserRole + 1;
// Column indices in the order of the header labels set in retranslate and the item texts made in
// fillDevice.
enum Column { TimeColumn, OperationColumn, FirmwareColumn, ChangesColumn, NoteColumn };
} // namespace

HistoryWindow::HistoryWindow(HistoryStore &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    resize(900, 520);
    auto *layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("entries"));
    m_tree->setColumnCount(5);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    // The changes take the room; the other columns fit their texts.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(ChangesColumn, QHeaderView::Stretch);
    layout->addWidget(m_tree, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    m_open = button("openButton");
    m_save = button("saveButton");
    m_compare = button("compareButton");
    m_restore = button("restoreButton");
    buttons->addStretch(1);
    m_close = button("closeButton");
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &HistoryWindow::updateButtons);
    // fillDevice takes the device out of m_pending, so expanding it again adds no second set of
    // rows.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (m_pending.contains(item))
            fillDevice(item);
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        MemoryImage image;
        // A device row or no row gives id 0, for which loadImage returns false without a message,
        // so nothing is emitted.
        if (const qint64 id = currentId(); loadImage(id, &image))
            emit openRequested(image, id);
    });
    // A disabled button ignores click(), so double-clicking a device row emits nothing here.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, m_open, &QPushButton::click);
    connect(m_save, &QPushButton::clicked, this, &HistoryWindow::askSavePath);
    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (const qint64 id = currentId())
            emit compareRequested(id);
    });
    connect(m_restore, &QPushButton::clicked, this, [this] {
        MemoryImage image;
        if (const qint64 id = currentId(); loadImage(id, &image))
            emit restoreRequested(image, id);
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
    updateButtons();
}

void HistoryWindow::showEvent(QShowEvent *event)
{
    // Reloaded before the base handler, so every showing lists the store as it is now.
    reload();
    QWidget::showEvent(event);
}

void HistoryWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A hidden window is reloaded at its next showing anyway; a visible one is reloaded so
        // device captions and the status text come back in the new language.
        if (isVisible())
            reload();
    }
    QWidget::changeEvent(event);
}

void HistoryWindow::retranslate()
{
    setWindowTitle(tr("Előzmények"));
    m_tree->setHeaderLabels({tr("Idő"), tr("Művelet"), tr("Firmware"),
                             tr("Változás az előzőhöz képest"), tr("Megjegyzés")});
    m_open->setText(tr("Megnyitás"));
    m_save->setText(tr("Mentés fájlba..."));
    m_compare->setText(tr("Összehasonlítás..."));
    m_restore->setText(tr("Visszaállítás..."));
    m_close->setText(tr("Bezárás"));
}

// Read, and any value not named in the switch, falls through to the read text.
QString HistoryWindow::operationText(HistoryStore::Operation operation)
{
    switch (operation) {
    case HistoryStore::Operation::Send:
        return tr("Küldés");
    case HistoryStore::Operation::FailedSend:
        return tr("Sikertelen küldés");
    case HistoryStore::Operation::Read:
        break;
    }
    return tr("Olvasás");
}

QString HistoryWindow::deviceCaption(const HistoryStore::Entry &e) const
{
    // The model-name function is optional; with none, or an empty name, the family number shows,
    // e.g. family 5 gives "... (5)".
    const QString model = m_modelNames ? m_modelNames(e.family) : QString();
    QStringList parts;
    // An empty part shows as "-" so each of the three keeps its place, e.g. "A / - / 1234".
    for (const QString &part : {e.customerName, e.gsmNumber, e.accountCode})
        parts << (part.isEmpty() ? QStringLiteral("-") : part);
    return tr("%1 (%2)").arg(parts.join(QStringLiteral(" / ")),
                             model.isEmpty() ? QString::number(e.family) : model);
}

void HistoryWindow::reload()
{
    // Taken before the tree is cleared so the same entry can be selected again after the rebuild.
    const qint64 current = currentId();
    QString problem;
    m_entries = m_store.list({}, &problem);
    m_tree->clear();
    m_pending.clear();
    // The store lists newest first: a device's row comes where its newest entry is. A device's
    // entries become rows when it is opened, so that a long history opens at once.
    QList<QTreeWidgetItem *> devices;
    QHash<QString, QTreeWidgetItem *> byKey;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const HistoryStore::Entry &e = m_entries.at(i);
        // A reference into the hash slot: the first entry of a key finds it null and creates the
        // row. As entries come newest first, devices end up in order of their newest entry and
        // each index list is newest first.
        QTreeWidgetItem *&device = byKey[e.deviceKey()];
        if (!device) {
            device = new QTreeWidgetItem(QStringList{deviceCaption(e)});
            device->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            devices << device;
        }
        m_pending[device].append(i);
    }
    m_tree->addTopLevelItems(devices);
    for (QTreeWidgetItem *device : std::as_const(devices))
        device->setFirstColumnSpanned(true);
    // The newest device is open; the others show their entries on request.
    if (!devices.isEmpty()) {
        // Filled before expanding, so the itemExpanded handler finds nothing pending for it.
        fillDevice(devices.first());
        devices.first()->setExpanded(true);
    }
    // A history that cannot be read says so here, not in a box at every showing.
    if (!problem.isEmpty())
        m_status->setText(problem);
    else if (m_entries.isEmpty())
        m_status->setText(tr("Még nincs előzmény: minden sikeres olvasás és küldés ide kerül."));
    else
        m_status->clear();
    // An id of 0 leaves no selection; otherwise setCurrentId may fill other devices to find the
    // entry, and selects nothing if it is gone.
    setCurrentId(current);
    // Still needed when no row became current, as then no currentItemChanged runs.
    updateButtons();
}

void HistoryWindow::fillDevice(QTreeWidgetItem *device)
{
    // take() removes the device from m_pending; a device not pending yields an empty list and gets
    // no rows.
    const QList<qsizetype> indices = m_pending.take(device);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(indices.size());
    for (const qsizetype i : indices) {
        const HistoryStore::Entry &e = m_entries.at(i);
        // The changes are stored comma-separated; empty parts are dropped, so an empty field gives
        // no names.
        const QStringList changed = e.changes.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Firmware is held in tenths: 23 shows as "2.3". Only the note's first line goes in the
        // cell; the full note is in its tooltip.
        auto *item = new QTreeWidgetItem(
            {e.time.toLocalTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")),
             operationText(e.operation), QString::number(e.firmware / 10.0, 'f', 1),
             SettingsCompare::summaryInWords(changed), e.note.section(QLatin1Char('\n'), 0, 0)});
        item->setData(TimeColumn, IdRole, e.id);
        item->setToolTip(ChangesColumn, changed.join(QLatin1Char('\n')));
        if (!e.note.isEmpty())
            item->setToolTip(NoteColumn, e.note);
        rows << item;
    }
    device->addChildren(rows);
}

qint64 HistoryWindow::currentId() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // Device rows have no IdRole data, and the empty variant converts to 0.
    return item ? item->data(TimeColumn, IdRole).toLongLong() : 0;
}

void HistoryWindow::setCurrentId(qint64 id)
{
    // 0 stands for no entry, so there is nothing to look for.
    if (id == 0)
        return;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *device = m_tree->topLevelItem(i);
        // Devices before the one holding the id get their rows made too, so the cost grows with
        // the history's length.
        if (m_pending.contains(device))
            fillDevice(device);
        for (int j = 0; j < device->childCount(); ++j)
            if (device->child(j)->data(TimeColumn, IdRole).toLongLong() == id) {
                device->setExpanded(true);
                m_tree->setCurrentItem(device->child(j));
                return;
            }
    }
}

void HistoryWindow::updateButtons()
{
    const bool entry = currentId() != 0;
    for (QPushButton *b : {m_open, m_save, m_compare, m_restore})
        b->setEnabled(entry);
}

bool HistoryWindow::loadImage(qint64 id, MemoryImage *image)
{
    if (id == 0)
        return false;
    QString problem;
    // The store fills in the reason, which goes to the status line and a message box.
    if (!m_store.image(id, image, &problem)) {
        showProblem(problem);
        return false;
    }
    return true;
}

void HistoryWindow::askSavePath()
{
    const qint64 id = currentId();
    if (id == 0)
        return;
    // Non-modal and deleted on close; the id is captured now, so changing the selection while the
    // dialog is open still saves this entry.
    auto *dialog =
        new QFileDialog(this, tr("Mentés fájlba..."), QString(), tr("Konfigurációs fájl (*.dat)"));
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, id](const QString &path) { saveEntry(id, path); });
    dialog->open();
}

bool HistoryWindow::saveEntry(qint64 id, const QString &path)
{
    MemoryImage image;
    if (!loadImage(id, &image))
        return false;
    // The image is turned into a configuration file before saving; a save failure shows the file's
    // own error text.
    ConfigFile file = CompareSource::fileOf(image);
    if (const ConfigFile::Result saved = file.save(path); !saved) {
        showProblem(saved.error);
        return false;
    }
    m_status->setText(
        tr("A(z) %1. bejegyzés elmentve: %2").arg(id).arg(QDir::toNativeSeparators(path)));
    return true;
}

void HistoryWindow::showProblem(const QString &text)
{
    m_status->setText(text);
    // Opened without blocking; the status line keeps the same text after the box is closed.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
