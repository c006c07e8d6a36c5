#include "FirmwareDownloadWindow.h"

#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "ui/app/CommandGuard.h"
#include "ui_FirmwareDownloadWindow.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

namespace {
constexpr int ProgrammingStepMs = 300; // the bar's 255 steps take about as long as programming
}

FirmwareDownloadWindow::FirmwareDownloadWindow(FirmwareUpdate &update, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::FirmwareDownloadWindow>()), m_update(update),
      m_programmingTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_ui->noNewerLabel->addAction(m_ui->actionDownloadOld);
    m_ui->noNewerLabel->hide();
    m_programmingTimer->setInterval(ProgrammingStepMs);
    connect(m_programmingTimer, &QTimer::timeout, this, [this] {
        QProgressBar *bar = m_ui->progressBar;
        if (bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
        else
            m_programmingTimer->stop();
    });
    connect(m_ui->startButton, &QPushButton::clicked, this, &FirmwareDownloadWindow::startDownload);
    connect(m_ui->actionDownloadOld, &QAction::triggered, this,
            &FirmwareDownloadWindow::startDownload);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &FirmwareDownloadWindow::reject);
    // No download over another command.
    auto *guard = new CommandGuard(m_update.engine(), this);
    guard->add(m_ui->startButton);
    guard->add(m_ui->actionDownloadOld);
    connect(&m_update, &FirmwareUpdate::processorReported, this,
            &FirmwareDownloadWindow::showProcessor);
    connect(&m_update, &FirmwareUpdate::choiceMade, this, &FirmwareDownloadWindow::showChoice);
    connect(&m_update, &FirmwareUpdate::headline, this, [this](const QString &text) {
        m_ui->headlineLabel->setText(text);
        m_step = text;
    });
    connect(&m_update, &FirmwareUpdate::progressChanged, this, [this](int value, int maximum) {
        m_ui->progressBar->setMaximum(maximum);
        m_ui->progressBar->setValue(value);
    });
    connect(&m_update, &FirmwareUpdate::programmingStarted, this,
            &FirmwareDownloadWindow::programmingStarted);
    connect(&m_update, &FirmwareUpdate::finished, this, &FirmwareDownloadWindow::ended);
    connect(m_ui->voiceMenuDisabledBox, &QCheckBox::toggled, &m_update,
            &FirmwareUpdate::setVoiceMenuDisabled);
}

FirmwareDownloadWindow::~FirmwareDownloadWindow() = default;

bool FirmwareDownloadWindow::voiceMenuDisabled() const
{
    return m_ui->voiceMenuDisabledBox->isChecked();
}

void FirmwareDownloadWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activate();
}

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
    // A programming step started from the developer menu keeps running.
    if (!m_update.isRunning())
        m_update.queryProcessor();
}

void FirmwareDownloadWindow::showProcessor(const ProcessorInfo &info)
{
    m_ui->firmwareLabel->setText(QStringLiteral("Firmware: ") + QString::number(info.firmware));
    m_ui->hardwareLabel->setText(tr("Hardver: ") + QString::number(info.hardware));
    m_ui->bootLabel->setText(QStringLiteral("Boot: ") + QString::number(info.boot));
}

void FirmwareDownloadWindow::showChoice(const FirmwareChoice &choice)
{
    m_ui->processorLabel->setText(choice.processorLine);
    if (choice.numberLines.size() == 3) {
        m_ui->firmwareLabel->setText(choice.numberLines.at(0));
        m_ui->hardwareLabel->setText(choice.numberLines.at(1));
        m_ui->bootLabel->setText(choice.numberLines.at(2));
    }
    m_ui->startButton->setEnabled(choice.startEnabled);
    m_ui->noNewerLabel->setVisible(choice.noNewerFirmware);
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
    m_ui->startButton->setEnabled(false);
    m_ui->outcomeLabel->clear();
    m_update.start();
}

void FirmwareDownloadWindow::programmingStarted()
{
    m_ui->progressBar->setMaximum(255);
    m_ui->progressBar->setValue(0);
    m_programmingTimer->start();
}

void FirmwareDownloadWindow::ended(bool ok, const QString &text)
{
    m_programmingTimer->stop();
    m_ui->outcomeLabel->setText(text);
    m_ui->outcomeLabel->setStyleSheet(ok ? QString() : QStringLiteral("color: red;"));
    if (!ok) {
        // The headline no longer says that a step runs: it names the step that failed, the
        // outcome below says why and what to do next.
        QString step = m_step;
        step.remove(QStringLiteral(" please wait..."));
        m_ui->headlineLabel->setText(step.isEmpty() || step == text
                                         ? tr("Sikertelen firmware frissítés")
                                         : tr("Sikertelen firmware frissítés: %1").arg(step));
        m_ui->progressBar->setValue(0);
    }
    emit updateEnded(ok, text);
    if (ok && isVisible())
        close();
}

void FirmwareDownloadWindow::reject()
{
    m_update.exit();
    QDialog::reject();
}

void FirmwareDownloadWindow::closeEvent(QCloseEvent *event)
{
    m_update.exit();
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
