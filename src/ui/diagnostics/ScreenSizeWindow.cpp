/*
 * Lets the user pick one of five window sizes and keeps the pick as its index in the settings
 * value "monitor". Each showing reloads the selection from the settings through activate, so a
 * choice not applied is dropped once the window closes. apply writes the checked index, shows a
 * restart message for any edition variant other than 50, and closes the window.
 */
#include "ScreenSizeWindow.h"

#include "app/SettingsStore.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The first item reads 600 x 480 as it always has; the stored index, not the text, decides.
const char *const Items[] = {"600 x 480", "800 x 600", "1024 x 768", "1280 x 1024", "1600 x 1280"};
// Must match the number of Items; the button ids and the range check in activate both rely on it.
constexpr int ItemCount = 5;
constexpr int UnscaledIndex = 2;
} // namespace

ScreenSizeWindow::ScreenSizeWindow(SettingsStore &settings, int editionVariant, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_editionVariant(editionVariant)
{
    setObjectName(QStringLiteral("ScreenSizeWindow"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    auto *items = new QVBoxLayout(m_group);
    m_choices = new QButtonGroup(this);
    // Each radio button's id in the group is its index, so checkedId and button() map straight to
    // the stored value.
    for (int i = 0; i < ItemCount; ++i) {
        auto *item = new QRadioButton(QString::fromLatin1(Items[i]), m_group);
        item->setObjectName(QStringLiteral("size%1").arg(i));
        m_choices->addButton(item, i);
        items->addWidget(item);
    }
    layout->addWidget(m_group);
    m_help = new QLabel(this);
    m_help->setWordWrap(true);
    layout->addWidget(m_help);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("restartNote"));
    m_note->setStyleSheet(QStringLiteral("color: red;"));
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);
    auto *buttons = new QHBoxLayout;
    m_apply = new QPushButton(this);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    m_apply->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    layout->addLayout(buttons);
    connect(m_apply, &QPushButton::clicked, this, &ScreenSizeWindow::apply);
    retranslate();
}

int ScreenSizeWindow::selectedIndex() const
{
    // Gives -1 when no button is checked.
    return m_choices->checkedId();
}

void ScreenSizeWindow::select(int index)
{
    // An index with no button, such as -1 or 5, changes nothing.
    if (QAbstractButton *item = m_choices->button(index))
        item->setChecked(true);
}

bool ScreenSizeWindow::noteShown() const
{
    return !m_note->isHidden();
}

void ScreenSizeWindow::activate()
{
    QString value = m_settings.read(QStringLiteral("monitor"));
    // An empty value is replaced by "1" and written back, so a first showing stores and selects
    // index 1.
    if (value.isEmpty()) {
        value = QStringLiteral("1");
        m_settings.write(QStringLiteral("monitor"), value);
    }
    bool ok = false;
    // toInt fails on text such as "x", and "7" is out of range; both take the fallback below.
    const int index = value.toInt(&ok);
    // A value the windows do not know leaves them unscaled; the choice shows that size.
    select(ok && index >= 0 && index < ItemCount ? index : UnscaledIndex);
    // The red restart note shows only for variant 50; the other variants get the message from
    // apply instead.
    m_note->setVisible(m_editionVariant == 50);
}

void ScreenSizeWindow::apply()
{
    const int index = selectedIndex();
    // With nothing checked the stored value is left as it was.
    if (index >= 0)
        m_settings.write(QStringLiteral("monitor"), QString::number(index));
    if (m_editionVariant != 50) {
        // Not waited for: the window closes behind the message.
        auto *box = new QMessageBox(QMessageBox::Information, windowTitle(),
                                    QStringLiteral("Restart program..."), QMessageBox::Ok);
        box->setObjectName(QStringLiteral("restartMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    close();
}

void ScreenSizeWindow::showEvent(QShowEvent *event)
{
    // activate runs before the base handler, so the selection already matches the settings when
    // the window appears.
    activate();
    QWidget::showEvent(event);
}

void ScreenSizeWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ScreenSizeWindow::retranslate()
{
    setWindowTitle(tr("Képernyőfelbontás"));
    m_group->setTitle(tr("  Képernyőfelbontás  "));
    m_help->setText(tr("A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak."));
    m_note->setText(tr("A modósításokhoz újrainditás szükséges!"));
    m_apply->setText(tr("Beállít"));
}
