/*
 * Runs the firmware update window: it shows the processor's numbers and the chosen image, asks
 * before a downgrade, and, once a keeper is set, wraps the update in phases. download() enters
 * Keeping and asks the keeper to read, kept() enters Updating and starts the update, and a
 * successful ended() enters Comparing. compared() either concludes or lists the changed settings
 * and offers the restore button, whose click enters Restoring until restored() or restoreRefused()
 * arrives. m_phase gates each keeper answer, so an answer arriving in the wrong phase is ignored.
 * Every outcome passes through conclude(), which also emits updateEnded.
 */
#include "FirmwareDownloadWindow.h"

#include "ConfigurationKeeper.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "history/SettingCaptions.h"
#include "ui/app/CommandGuard.h"
#include "ui_FirmwareDownloadWindow.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>

namespace {
// At 300 ms a step, the 255 steps fill the bar in about 76.5 seconds.
constexpr int ProgrammingStepMs = 300; // the bar's 255 steps take about as long as programming
}

FirmwareDownloadWindow::FirmwareDownloadWindow(FirmwareUpdate &update, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::FirmwareDownloadWindow>()), m_update(update),
      m_programmingTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_ui->noNewerLabel->addAction(m_ui->actionDownloadOld);
    // The label stays hidden until showChoice() reports that no newer firmware exists.
    m_ui->noNewerLabel->hide();
    m_programmingTimer->setInterval(ProgrammingStepMs);
    // The bar advances by one each tick up to its maximum, and there the timer stops itself.
    // programmingStarted() sets that maximum to 255 before starting the timer.
    connect(m_programmingTimer, &QTimer::timeout, this, [this] {
        QProgressBar *bar = m_ui->progressBar;
        if (bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
        else
            m_programmingTimer->stop();
    });
    // Both the Start button and the old-version action go through startDownload(), so the
    // downgrade question is asked either way.
    connect(m_ui->startButton, &QPushButton::clicked, this, &FirmwareDownloadWindow::startDownload);
    connect(m_ui->actionDownloadOld, &QAction::triggered, this,
            &FirmwareDownloadWindow::startDownload);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &FirmwareDownloadWindow::reject);
    connect(m_ui->restoreButton, &QPushButton::clicked, this,
            &FirmwareDownloadWindow::restoreConfiguration);
    // No download over another command.
    auto *guard = new CommandGuard(m_update.engine(), this);
    guard->add(m_ui->startButton);
    guard->add(m_ui->actionDownloadOld);
    guard->add(m_ui->restoreButton);
    connect(&m_update, &FirmwareUpdate::processorReported, this,
            &FirmwareDownloadWindow::showProcessor);
    connect(&m_update, &FirmwareUpdate::choiceMade, this, &FirmwareDownloadWindow::showChoice);
    // Each headline is also kept in m_step, so that conclude() can name the step that was running
    // when something failed.
    connect(&m_update, &FirmwareUpdate::headline, this, [this](const QString &text) {
        m_ui->headlineLabel->setText(text);
        m_step = text;
    });
    // The update's own progress sets both the range and the value. During programming, the timer
    // moves the bar instead.
    connect(&m_update, &FirmwareUpdate::progressChanged, this, [this](int value, int maximum) {
        m_ui->progressBar->setMaximum(maximum);
        m_ui->progressBar->setValue(value);
    });
    connect(&m_update, &FirmwareUpdate::programmingStarted, this,
            &FirmwareDownloadWindow::programmingStarted);
    connect(&m_update, &FirmwareUpdate::finished, this, &FirmwareDownloadWindow::ended);
    // The checkbox writes straight into the update; voiceMenuDisabled() reads the box back.
    connect(m_ui->voiceMenuDisabledBox, &QCheckBox::toggled, &m_update,
            &FirmwareUpdate::setVoiceMenuDisabled);
}

FirmwareDownloadWindow::~FirmwareDownloadWindow() = default;

bool FirmwareDownloadWindow::voiceMenuDisabled() const
{
    return m_ui->voiceMenuDisabledBox->isChecked();
}

void FirmwareDownloadWindow::setConfigurationKeeper(ConfigurationKeeper *keeper,
                                                    const FirmwareImageStore &images)
{
    // Only the address of `images` is kept, so the store must outlive the window. From here on,
    // download() goes through the keeping phases.
    m_keeper = keeper;
    m_images = &images;
    connect(keeper, &ConfigurationKeeper::kept, this, &FirmwareDownloadWindow::kept);
    connect(keeper, &ConfigurationKeeper::compared, this, &FirmwareDownloadWindow::compared);
    connect(keeper, &ConfigurationKeeper::restoreRefused, this,
            &FirmwareDownloadWindow::restoreRefused);
    connect(keeper, &ConfigurationKeeper::restored, this, &FirmwareDownloadWindow::restored);
    connect(keeper, &ConfigurationKeeper::failed, this, &FirmwareDownloadWindow::keeperFailed);
}

void FirmwareDownloadWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing resets the window and asks the processor again.
    activate();
}

// Returns every number line to "?", clears the outcome, headline, bar, difference list and restore
// button, and sets the phase to None. Start stays disabled until a choice enables it.
void FirmwareDownloadWindow::activate()
{
    for (QLabel *line :
         {m_ui->processorLabel, m_ui->firmwareLabel, m_ui->hardwareLabel, m_ui->bootLabel})
        line->setText(QStringLiteral("?"));
    m_ui->startButton->setEnabled(false);
    m_ui->noNewerLabel->hide();
    m_ui->outcomeLabel->clear();
    m_ui->headlineLabel->clear();
    m_step.clear();
    m_ui->progressBar->setValue(0);
    m_ui->differencesTree->hide();
    m_ui->restoreButton->hide();
    m_phase = Phase::None;
    // A programming step started from the developer menu keeps running.
    if (!m_update.isRunning())
        m_update.queryProcessor();
}

void FirmwareDownloadWindow::showProcessor(const ProcessorInfo &info)
{
    // These raw numbers are shown first; a choice with three number lines later replaces them.
    m_ui->firmwareLabel->setText(QStringLiteral("Firmware: ") + QString::number(info.firmware));
    m_ui->hardwareLabel->setText(tr("Hardver: ") + QString::number(info.hardware));
    m_ui->bootLabel->setText(QStringLiteral("Boot: ") + QString::number(info.boot));
}

void FirmwareDownloadWindow::showChoice(const FirmwareChoice &choice)
{
    m_ui->processorLabel->setText(choice.processorLine);
    // Only a choice with exactly three number lines overwrites the firmware, hardware and boot
    // lines. Any other count leaves the numbers from showProcessor().
    if (choice.numberLines.size() == 3) {
        m_ui->firmwareLabel->setText(choice.numberLines.at(0));
        m_ui->hardwareLabel->setText(choice.numberLines.at(1));
        m_ui->bootLabel->setText(choice.numberLines.at(2));
    }
    m_ui->startButton->setEnabled(choice.startEnabled);
    m_ui->noNewerLabel->setVisible(choice.noNewerFirmware);
    // The question is rebuilt for each choice. It is set only when the choice is a downgrade, has
    // a slot and has at least one number line. The first number line and the image's display
    // version are filled into the text.
    m_downgrade.clear();
    if (choice.downgrade && choice.slot && !choice.numberLines.isEmpty())
        m_downgrade = tr("A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés "
                         "régebbi változatra cseréli. Biztosan betölti?")
                          .arg(choice.numberLines.constFirst(),
                               FirmwareImageStore::info(*choice.slot).displayVersion);
}

void FirmwareDownloadWindow::startDownload()
{
    // Going back a version is asked for by name, never done on a plain Start.
    if (!m_downgrade.isEmpty()) {
        // The box opens window-modal, defaults to No and deletes itself when closed. Only Yes
        // leads on to download(); any other answer leaves the window as it was.
        auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), m_downgrade,
                                    QMessageBox::Yes | QMessageBox::No, this);
        box->setObjectName(QStringLiteral("downgradeQuestion"));
        box->setDefaultButton(QMessageBox::No);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this](int answer) {
            if (answer == QMessageBox::Yes)
                download();
        });
        box->open();
        return;
    }
    download();
}

void FirmwareDownloadWindow::download()
{
    // Start is disabled and the previous outcome, list and restore button are cleared before
    // anything runs.
    m_ui->startButton->setEnabled(false);
    m_ui->outcomeLabel->clear();
    m_ui->differencesTree->hide();
    m_ui->restoreButton->hide();
    // An image that cannot be loaded is refused by the update itself, before a byte is sent.
    if (!m_keeper || !imageLoads()) {
        // m_phase is not changed here, so a successful ended() does not start a compare.
        m_update.start();
        return;
    }
    // Before the first block: the device's whole configuration, read and kept.
    m_phase = Phase::Keeping;
    setStep(tr("Beállítások kiolvasása a frissítés előtt..."));
    m_keeper->keep();
}

bool FirmwareDownloadWindow::imageLoads() const
{
    const std::optional<FirmwareSlot> &slot = m_update.choice().slot;
    // False when the choice has no slot; otherwise the store's load result decides. m_images is
    // set together with m_keeper, which download() checks first.
    return slot && m_images->load(*slot).ok();
}

void FirmwareDownloadWindow::setStep(const QString &text)
{
    m_ui->headlineLabel->setText(text);
    m_step = text;
}

void FirmwareDownloadWindow::kept()
{
    // Only a keep that download() asked for moves on; kept() in any other phase is ignored.
    if (m_phase != Phase::Keeping)
        return;
    m_phase = Phase::Updating;
    // The style sheet is cleared so that the red colour of an earlier failure does not tint the
    // place text.
    m_ui->outcomeLabel->setStyleSheet(QString());
    m_ui->outcomeLabel->setText(m_keeper->placeText());
    m_update.start();
}

void FirmwareDownloadWindow::programmingStarted()
{
    // The bar is reset to 0 of 255 and then driven by the timer alone.
    m_ui->progressBar->setMaximum(255);
    m_ui->progressBar->setValue(0);
    m_programmingTimer->start();
}

void FirmwareDownloadWindow::ended(bool ok, const QString &text)
{
    // The simulated bar stops on every ending, whether successful or not.
    m_programmingTimer->stop();
    // Only a successful update that followed a keep goes on to compare. Failures, and updates run
    // without keeping, conclude here. A failure gets the kept place appended, so the user learns
    // where the old configuration is.
    if (m_phase == Phase::Updating && ok) {
        // The new firmware runs: what did it make of the configuration?
        m_phase = Phase::Comparing;
        // Saved because compared() puts it in front of its own outcome.
        m_updateText = text;
        m_ui->outcomeLabel->setText(text);
        setStep(tr("Beállítások kiolvasása a frissítés után..."));
        m_keeper->compare();
        return;
    }
    m_phase = Phase::None;
    conclude(ok, ok ? text : withPlace(text));
    // Only a successful update without a keeper closes the window by itself; otherwise the outcome
    // stays for reading.
    if (ok && isVisible() && !m_keeper)
        close();
}

void FirmwareDownloadWindow::conclude(bool ok, const QString &text)
{
    m_ui->outcomeLabel->setText(text);
    m_ui->outcomeLabel->setStyleSheet(ok ? QString() : QStringLiteral("color: red;"));
    if (!ok) {
        // The headline no longer says that a step runs: it names the step that failed, the
        // outcome below says why and what to do next.
        QString step = m_step;
        // The suffix is dropped when present. If nothing remains, or the step equals the outcome
        // text, the headline carries the general failure text alone; otherwise it names the step.
        step.remove(QStringLiteral(" please wait..."));
        m_ui->headlineLabel->setText(step.isEmpty() || step == text
                                         ? tr("Sikertelen firmware frissítés")
                                         : tr("Sikertelen firmware frissítés: %1").arg(step));
        m_ui->progressBar->setValue(0);
    }
    // Emitted for every outcome, including those of the compare and the restore.
    emit updateEnded(ok, text);
}

QString FirmwareDownloadWindow::withPlace(const QString &text) const
{
    // The place goes on a new line; the text stays unchanged when there is no keeper or the keeper
    // reports nothing kept.
    const QString place = m_keeper ? m_keeper->placeText() : QString();
    return place.isEmpty() ? text : text + QLatin1Char('\n') + place;
}

void FirmwareDownloadWindow::compared(const QList<SettingsCompare::Change> &changes, int settings)
{
    // Only a compare started by ended() is answered here.
    if (m_phase != Phase::Comparing)
        return;
    m_phase = Phase::None;
    setStep(QString());
    // With no change, the outcome is the update's text followed by a line with the count of
    // settings read.
    if (changes.isEmpty()) {
        conclude(
            true,
            m_updateText + QLatin1Char('\n') +
                tr("A beállítások megmaradtak: %1 beállítás, mind változatlan.").arg(settings));
        return;
    }
    // With changes, the list and the restore offer appear. The outcome is still a success, since
    // the update itself went well, and the place is appended.
    showDifferences(changes);
    m_ui->restoreButton->show();
    conclude(true,
             withPlace(
                 m_updateText + QLatin1Char('\n') +
                 tr("Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a "
                    "mostani értéket mutatja.")
                     .arg(changes.size())));
}

void FirmwareDownloadWindow::showDifferences(const QList<SettingsCompare::Change> &changes)
{
    // As the compare view lists them: by page, the pages' own captions, secrets masked.
    QTreeWidget *tree = m_ui->differencesTree;
    // The tree is cleared first, so a restore's differences replace the compare's. At the end, the
    // window grows to at least 720 by 560 but never shrinks.
    tree->clear();
    // byPage() groups the changes. Each page becomes a bold parent row spanning all columns, and
    // each change becomes a child row with the caption and the two values, c.a then c.b, as
    // SettingCaptions renders them. The raw setting name goes into the tooltip.
    for (const SettingsCompare::PageGroup &group : SettingsCompare::byPage(changes)) {
        auto *page = new QTreeWidgetItem(tree, QStringList{group.caption});
        QFont bold = page->font(0);
        bold.setBold(true);
        page->setFont(0, bold);
        page->setFirstColumnSpanned(true);
        for (const SettingsCompare::Change &c : group.changes) {
            auto *row = new QTreeWidgetItem(page, {SettingCaptions::caption(c.name),
                                                   SettingCaptions::value(c.name, c.a),
                                                   SettingCaptions::value(c.name, c.b)});
            row->setToolTip(0, c.name);
        }
        page->setExpanded(true);
    }
    // Columns are sized only after every row exists.
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
    tree->show();
    // The window is sized for its numbers and the bar; the list needs room of its own.
    resize(std::max(width(), 720), std::max(height(), 560));
}

void FirmwareDownloadWindow::restoreConfiguration()
{
    // The button is disabled so that no second restore can be clicked while one runs. The
    // Restoring phase lets restored() through.
    m_phase = Phase::Restoring;
    m_ui->restoreButton->setEnabled(false);
    setStep(tr("Beállítások visszaírása..."));
    m_keeper->restore();
}

void FirmwareDownloadWindow::restoreRefused(const QList<WriteChecks::Finding> &findings)
{
    m_phase = Phase::None;
    // After the header, the findings follow one per line as the severity text, a colon and the
    // message. Nothing was sent, yet this is reported as a failure, with the place appended.
    QStringList lines{tr("A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; "
                         "semmi nem lett elküldve.")};
    for (const WriteChecks::Finding &f : findings)
        lines << WriteChecks::severityText(f.severity) + QStringLiteral(": ") + f.message;
    conclude(false, withPlace(lines.join(QLatin1Char('\n'))));
}

void FirmwareDownloadWindow::restored(const QList<SettingsCompare::Change> &differences,
                                      int settings)
{
    // Only a restore started by restoreConfiguration() is answered here.
    if (m_phase != Phase::Restoring)
        return;
    m_phase = Phase::None;
    setStep(QString());
    // When everything reads back equal, the list and button are hidden, adjustSize() shrinks the
    // window, and the outcome gives the count of settings.
    if (differences.isEmpty()) {
        m_ui->differencesTree->hide();
        m_ui->restoreButton->hide();
        adjustSize(); // back to the size without the list
        conclude(true, tr("Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a "
                          "frissítés előtti szerint.")
                           .arg(settings));
        return;
    }
    // Otherwise the differing settings replace the list, and the outcome is a failure with the
    // place appended.
    showDifferences(differences);
    conclude(false, withPlace(tr("%1 beállítás másként olvasható vissza, mint ahogy "
                                 "visszaírtuk.")
                                  .arg(differences.size())));
}

void FirmwareDownloadWindow::keeperFailed(const QString &text)
{
    // A failure while keeping has nothing kept yet, so no place is added. Later failures carry the
    // place.
    const bool before = m_phase == Phase::Keeping;
    m_phase = Phase::None;
    conclude(false, before ? text : withPlace(text));
}

void FirmwareDownloadWindow::reject()
{
    // Exit and Esc stop the keeper's running read or write and leave the update before the dialog
    // closes.
    if (m_keeper)
        m_keeper->cancel();
    m_update.exit();
    QDialog::reject();
}

void FirmwareDownloadWindow::closeEvent(QCloseEvent *event)
{
    if (m_keeper)
        m_keeper->cancel();
    m_update.exit();
    // Closing also stops the simulated bar and empties it, ready for the next showing.
    m_programmingTimer->stop();
    m_ui->progressBar->setValue(0);
    QDialog::closeEvent(event);
}

void FirmwareDownloadWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
