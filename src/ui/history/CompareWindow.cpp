/*
 * Compares two configurations in a tree. Each side has a picker: a kind combo plus either a
 * history-entry combo or a file field with a browse button. formOf turns a side's choice into a
 * CommunicatorForm, and refresh compares the two with SettingsCompare and fills the tree grouped
 * by page. m_filling is raised while combos are filled or set from code, so their index-change
 * handlers skip refresh until the caller is done. Kinds whose source function is absent are not
 * offered. History entries are loaded the first time a side needs them, and refresh runs on show
 * and after each language change.
 */
#include "CompareWindow.h"

#include "history/HistoryStore.h"
#include "history/SettingCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

using Kind = CompareSource::Kind;

namespace {

// Returns an untranslated key, because QT_TRANSLATE_NOOP only marks the text; the caller
// translates it with tr in the CompareWindow context. EmptyDevice, and any value outside the enum,
// falls through to the last text.
const char *kindSource(Kind kind)
{
    switch (kind) {
    case Kind::Window:
        return QT_TRANSLATE_NOOP("CompareWindow", "Az ablak tartalma");
    case Kind::LastRead:
        return QT_TRANSLATE_NOOP("CompareWindow", "Az eszköz utolsó kiolvasása");
    case Kind::File:
        return QT_TRANSLATE_NOOP("CompareWindow", "Fájl");
    case Kind::HistoryEntry:
        return QT_TRANSLATE_NOOP("CompareWindow", "Előzmény bejegyzés");
    case Kind::EmptyDevice:
        break;
    }
    return QT_TRANSLATE_NOOP("CompareWindow", "Üres eszköz alapértékei");
}

// The order in which the kinds appear in each side's combo.
constexpr Kind Kinds[] = {Kind::Window, Kind::LastRead, Kind::File, Kind::HistoryEntry,
                          Kind::EmptyDevice};

} // namespace

CompareWindow::CompareWindow(Sources sources, QWidget *parent)
    : QWidget(parent), m_sources(std::move(sources))
{
    setObjectName(QStringLiteral("CompareWindow"));
    resize(900, 600);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // The side value doubles as the grid row: A is row 0 and B is row 1.
    for (int side = A; side <= B; ++side) {
        Picker &p = m_pickers[side];
        const QString suffix = side == A ? QStringLiteral("A") : QStringLiteral("B");
        m_sideLabels[side] = new QLabel(suffix + QLatin1Char(':'), this);
        p.kind = new QComboBox(this);
        p.kind->setObjectName(QStringLiteral("kind") + suffix);
        p.entry = new QComboBox(this);
        p.entry->setObjectName(QStringLiteral("entry") + suffix);
        p.entry->setMinimumContentsLength(40);
        p.file = new QLineEdit(this);
        p.file->setObjectName(QStringLiteral("file") + suffix);
        p.file->setReadOnly(true);
        p.browse = new QPushButton(this);
        p.browse->setObjectName(QStringLiteral("browse") + suffix);
        grid->addWidget(m_sideLabels[side], side, 0);
        grid->addWidget(p.kind, side, 1);
        grid->addWidget(p.entry, side, 2);
        grid->addWidget(p.file, side, 3);
        grid->addWidget(p.browse, side, 4);
        // Filled before the signals below are connected, so this first fill triggers no
        // kindChanged or refresh.
        fillKinds(p);
        const Side which = Side(side);
        connect(p.kind, &QComboBox::currentIndexChanged, this,
                [this, which] { kindChanged(which); });
        connect(p.entry, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                refresh();
        });
        connect(p.browse, &QPushButton::clicked, this, [this, which] { browse(which); });
    }
    // The entry and file columns share the spare width; for each side at most one of them is
    // visible.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    auto *options = new QHBoxLayout;
    m_onlyDifferences = new QCheckBox(this);
    m_onlyDifferences->setObjectName(QStringLiteral("onlyDifferences"));
    m_onlyDifferences->setChecked(true);
    m_showSecrets = new QCheckBox(this);
    m_showSecrets->setObjectName(QStringLiteral("showSecrets"));
    options->addWidget(m_onlyDifferences);
    options->addWidget(m_showSecrets);
    options->addStretch(1);
    layout->addLayout(options);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("settings"));
    m_tree->setColumnCount(3);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    // The names fit their texts; the two sides share the rest.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(m_tree, 1);
    auto *bottom = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    bottom->addWidget(m_status, 1);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(m_close);
    layout->addLayout(bottom);

    connect(m_onlyDifferences, &QCheckBox::toggled, this, &CompareWindow::refresh);
    connect(m_showSecrets, &QCheckBox::toggled, this, &CompareWindow::refresh);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Raised so setting the defaults (A: last read, B: the window's content) does not refresh on
    // each change; the kindChanged calls then show each side's matching widgets.
    m_filling = true;
    m_pickers[A].kind->setCurrentIndex(m_pickers[A].kind->findData(int(Kind::LastRead)));
    m_pickers[B].kind->setCurrentIndex(m_pickers[B].kind->findData(int(Kind::Window)));
    m_filling = false;
    kindChanged(A);
    kindChanged(B);
    retranslate();
}

// Refills the kind combo, for example with new language texts, and keeps the chosen kind by its
// data. If that kind is no longer offered, max(0, -1) picks the first item. std::exchange keeps
// the caller's m_filling, so a fill inside choose or the constructor does not lower the flag
// early.
void CompareWindow::fillKinds(Picker &picker)
{
    const QVariant current = picker.kind->currentData();
    const bool filling = std::exchange(m_filling, true);
    picker.kind->clear();
    // A kind is left out only when its source is missing, so File and EmptyDevice are always
    // offered.
    for (const Kind kind : Kinds) {
        const bool offered = (kind != Kind::Window || m_sources.window) &&
                             (kind != Kind::LastRead || m_sources.lastRead) &&
                             (kind != Kind::HistoryEntry || m_sources.history);
        if (offered)
            picker.kind->addItem(tr(kindSource(kind)), int(kind));
    }
    if (current.isValid())
        picker.kind->setCurrentIndex(std::max(0, picker.kind->findData(current)));
    m_filling = filling;
}

// Lists each history entry as "id. time operation customer", with the id as item data. Without a
// history store the combo stays untouched. A listing problem goes to the status line, and the
// previous selection is kept by id, falling back to the first entry.
void CompareWindow::fillEntries(Picker &picker)
{
    if (!m_sources.history)
        return;
    const QVariant current = picker.entry->currentData();
    const bool filling = std::exchange(m_filling, true);
    picker.entry->clear();
    QString problem;
    for (const HistoryStore::Entry &e : m_sources.history->list({}, &problem)) {
        // Any operation other than Read or Send is shown as a failed send.
        const QString operation = e.operation == HistoryStore::Operation::Read ? tr("olvasás")
                                  : e.operation == HistoryStore::Operation::Send
                                      ? tr("küldés")
                                      : tr("sikertelen küldés");
        picker.entry->addItem(
            QStringLiteral("%1. %2 %3 %4")
                .arg(e.id)
                .arg(e.time.toLocalTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")),
                     operation, e.customerName),
            e.id);
    }
    if (!problem.isEmpty())
        m_status->setText(problem);
    if (current.isValid())
        picker.entry->setCurrentIndex(std::max(0, picker.entry->findData(current)));
    m_filling = filling;
}

void CompareWindow::kindChanged(Side side)
{
    Picker &p = m_pickers[side];
    const Kind kind = Kind(p.kind->currentData().toInt());
    p.entry->setVisible(kind == Kind::HistoryEntry);
    p.file->setVisible(kind == Kind::File);
    p.browse->setVisible(kind == Kind::File);
    // Entries are loaded only when a side first shows history and its combo is still empty.
    if (kind == Kind::HistoryEntry && p.entry->count() == 0)
        fillEntries(p);
    if (!m_filling)
        refresh();
}

// Sets a side from code with m_filling raised, so the kind and entry changes do not refresh. The
// final kindChanged runs after the flag drops and refreshes once. If the requested id is not
// listed, the entries are reloaded. An id still missing gives index -1, an empty selection, which
// formOf reports as no history.
void CompareWindow::choose(Side side, Kind kind, qint64 entry, const QString &file)
{
    Picker &p = m_pickers[side];
    m_filling = true;
    p.kind->setCurrentIndex(std::max(0, p.kind->findData(int(kind))));
    if (kind == Kind::HistoryEntry) {
        if (p.entry->findData(entry) < 0)
            fillEntries(p);
        p.entry->setCurrentIndex(p.entry->findData(entry));
    }
    if (kind == Kind::File)
        p.file->setText(QDir::toNativeSeparators(file));
    m_filling = false;
    kindChanged(side);
}

void CompareWindow::browse(Side side)
{
    // The dialog is non-modal and deletes itself on close; only a chosen existing file reaches
    // choose, which fills the field and refreshes.
    auto *dialog = new QFileDialog(this, QString(), QString(),
                                   tr("Konfigurációs fájl (*.dat)") + QStringLiteral(";;") +
                                       tr("Minden fájl") + QStringLiteral(" (*)"));
    dialog->setObjectName(QStringLiteral("openDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, side](const QString &path) { choose(side, Kind::File, 0, path); });
    dialog->open();
}

// problem must be non-null, since the LastRead, File and HistoryEntry failures write to it. Window
// is called unchecked because that kind is offered only when its function exists. EmptyDevice uses
// the fixed code 72 when no modelCode function is given.
std::optional<CommunicatorForm> CompareWindow::formOf(Side side, QString *problem) const
{
    const Picker &p = m_pickers[side];
    switch (Kind(p.kind->currentData().toInt())) {
    case Kind::Window:
        return m_sources.window();
    case Kind::LastRead:
        if (const std::optional<MemoryImage> image = m_sources.lastRead())
            return CompareSource::formOf(*image);
        *problem = tr("Az eszközt ebben a futásban még nem olvasta ki.");
        return std::nullopt;
    case Kind::File: {
        ConfigFile file;
        if (p.file->text().isEmpty()) {
            *problem = tr("Válasszon fájlt.");
            return std::nullopt;
        }
        if (const ConfigFile::Result r = file.load(QDir::fromNativeSeparators(p.file->text()));
            !r) {
            *problem = r.error;
            return std::nullopt;
        }
        return CompareSource::formOf(file);
    }
    case Kind::HistoryEntry: {
        MemoryImage image;
        const qint64 id = p.entry->currentData().toLongLong();
        // An empty or cleared entry combo yields invalid data, which converts to 0.
        if (id == 0) {
            *problem = tr("Még nincs előzmény.");
            return std::nullopt;
        }
        if (!m_sources.history->image(id, &image, problem))
            return std::nullopt;
        return CompareSource::formOf(image);
    }
    case Kind::EmptyDevice:
        break;
    }
    return CompareSource::formOf(
        CompareSource::emptyDevice(m_sources.modelCode ? m_sources.modelCode() : 72));
}

// Header caption: side letter and kind text, plus the entry id or file name. For example, a file
// side B reads "B: Fájl (config.dat)".
QString CompareWindow::sideCaption(Side side) const
{
    const Picker &p = m_pickers[side];
    QString text =
        (side == A ? QStringLiteral("A: ") : QStringLiteral("B: ")) + p.kind->currentText();
    const Kind kind = Kind(p.kind->currentData().toInt());
    if (kind == Kind::HistoryEntry && p.entry->currentIndex() >= 0)
        text += QStringLiteral(" (%1.)").arg(p.entry->currentData().toLongLong());
    if (kind == Kind::File && !p.file->text().isEmpty())
        text += QStringLiteral(" (%1)").arg(QFileInfo(p.file->text()).fileName());
    return text;
}

void CompareWindow::refresh()
{
    // Cleared first, so a failed side leaves an empty tree with its problem in the status line.
    m_tree->clear();
    m_groups.clear();
    m_tree->setHeaderLabels({tr("Beállítás"), sideCaption(A), sideCaption(B)});
    QString problem;
    const std::optional<CommunicatorForm> a = formOf(A, &problem);
    // B is read only when A succeeded, so the status line shows the first side's problem.
    const std::optional<CommunicatorForm> b = a ? formOf(B, &problem) : std::nullopt;
    if (!a || !b) {
        m_status->setText(problem);
        return;
    }
    const bool secrets = m_showSecrets->isChecked();
    const QList<SettingsCompare::Change> rows = m_onlyDifferences->isChecked()
                                                    ? SettingsCompare::differences(*a, *b, secrets)
                                                    : SettingsCompare::all(*a, *b, secrets);
    m_groups = SettingsCompare::byPage(rows);
    // Counts only rows marked as differing. With all settings shown, 3 rows of which 1 differs
    // gives "Eltérő beállítások: 1".
    qsizetype differing = 0;
    QList<QTreeWidgetItem *> pages;
    for (const SettingsCompare::PageGroup &group : std::as_const(m_groups)) {
        auto *page = new QTreeWidgetItem(QStringList{group.caption});
        QFont bold = page->font(0);
        bold.setBold(true);
        page->setFont(0, bold);
        for (const SettingsCompare::Change &c : group.changes) {
            // As the pages say it; the tool's name of the setting in the tooltip.
            auto *row = new QTreeWidgetItem(page, {SettingCaptions::caption(c.name),
                                                   SettingCaptions::value(c.name, c.a),
                                                   SettingCaptions::value(c.name, c.b)});
            row->setToolTip(0, c.name);
            if (c.differs) {
                ++differing;
                for (int column = 0; column < 3; ++column)
                    row->setFont(column, bold);
            }
        }
        pages << page;
    }
    // The page items are added before they are spanned and expanded, because both
    // setFirstColumnSpanned and setExpanded act through the tree the item belongs to.
    m_tree->addTopLevelItems(pages);
    for (QTreeWidgetItem *page : std::as_const(pages)) {
        page->setFirstColumnSpanned(true);
        page->setExpanded(true);
    }
    m_status->setText(differing == 0 ? tr("A két beállítás megegyezik.")
                                     : tr("Eltérő beállítások: %1").arg(differing));
}

void CompareWindow::setOnlyDifferences(bool on)
{
    // A refresh follows only when the state actually changes, through the toggled connection.
    m_onlyDifferences->setChecked(on);
}

void CompareWindow::setShowSecrets(bool on)
{
    m_showSecrets->setChecked(on);
}

void CompareWindow::showEvent(QShowEvent *event)
{
    // The window's content and the device's last read may have moved on since.
    refresh();
    QWidget::showEvent(event);
}

void CompareWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Re-fills each kind combo with the new texts while keeping its choice, then refreshes so the
// header captions and status text appear in the new language.
void CompareWindow::retranslate()
{
    setWindowTitle(tr("Összehasonlítás"));
    for (Picker &p : m_pickers) {
        fillKinds(p);
        p.browse->setText(tr("Tallózás..."));
    }
    m_onlyDifferences->setText(tr("Csak az eltérések"));
    m_showSecrets->setText(tr("Kódok és jelszavak megjelenítése"));
    m_close->setText(tr("Bezárás"));
    refresh();
}
