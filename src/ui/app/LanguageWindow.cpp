#include "LanguageWindow.h"

#include "Artwork.h"

#include "app/SettingsStore.h"
#include "i18n/Edition.h"
#include "i18n/LanguageList.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QToolButton>

LanguageWindow::LanguageWindow(SettingsStore &settings, const Edition &edition, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("LanguageWindow"));
    setWindowTitle(QStringLiteral("Language/nyelv"));
    // On a first start it is the only window shown: closing it after the choice leads on to the
    // search, it must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QHBoxLayout(this);
    const QSize flagSize(96, 64);
    for (int code = 0; code < LanguageList::count(edition); ++code) {
        auto *flag = new QToolButton(this);
        flag->setObjectName(QStringLiteral("flag%1").arg(code));
        // The flag of the language's own catalogue (the compact code 3 is Slovenian).
        flag->setIcon(Artwork::languageFlag(LanguageList::fullCode(code, edition), flagSize));
        flag->setIconSize(flagSize);
        flag->setToolTip(LanguageList::caption(code, edition));
        flag->setAutoRaise(true);
        connect(flag, &QToolButton::clicked, this, [this, code] { choose(code); });
        layout->addWidget(flag);
    }
}

void LanguageWindow::choose(int code)
{
    m_settings.write(QStringLiteral("Language"), QString::number(code));
    m_chosen = true;
    close();
    emit chosen(code);
}

// Only a flag closes the window: there is no other way out of the first question.
void LanguageWindow::closeEvent(QCloseEvent *event)
{
    if (!m_chosen) {
        event->ignore();
        return;
    }
    m_chosen = false;
    QWidget::closeEvent(event);
}
