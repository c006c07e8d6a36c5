#include "SearchWindow.h"

#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

SearchWindow::SearchWindow(const Edition &edition, const BrandRecord &brand, QWidget *parent)
    : QWidget(parent), m_statusBar(new QStatusBar(this))
{
    setObjectName(QStringLiteral("SearchWindow"));
    // The captions of the search window are its own, chosen by its language flags; the full
    // edition's caption does not change with the language.
    setWindowTitle(edition.isFull() ? QStringLiteral("Search... Vey GSM")
                                    : QStringLiteral("Keresés... Ostrel"));

    auto *layout = new QVBoxLayout(this);
    auto *models = new QHBoxLayout;
    const std::array<QString, 3> captions = {brand.modelName(1), QStringLiteral("Norbeak"),
                                             brand.modelName(3)};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(captions[i], this);
        label->setObjectName(QStringLiteral("modelLabel%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumSize(140, 100);
        label->setStyleSheet(QStringLiteral("background: rgb(193,193,193); color: rgb(50,50,50);"));
        models->addWidget(label);
        m_modelLabels[i] = label;
    }
    layout->addLayout(models);
    layout->addStretch();
    layout->addWidget(m_statusBar);

    const std::array<QString, PanelCount> initial = {
        QString(), QStringLiteral("Gsm: "), QStringLiteral("TX: 0"), QStringLiteral("RX: 0"),
        QStringLiteral("BAD: 0")};
    for (int i = 0; i < PanelCount; ++i) {
        auto *panel = new QLabel(initial[i], m_statusBar);
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        panel->setMinimumWidth(i == PortPanel ? 120 : 70);
        m_statusBar->addWidget(panel);
        m_panels[i] = panel;
    }
    resize(520, 260);
}

QString SearchWindow::panelText(Panel panel) const
{
    return m_panels.at(panel)->text();
}

QString SearchWindow::modelLabelText(int index) const
{
    return m_modelLabels.at(index)->text();
}

void SearchWindow::showPortName(const QString &name)
{
    m_panels[PortPanel]->setText(name);
}

void SearchWindow::showFamily(int code)
{
    m_panels[FamilyPanel]->setText(QStringLiteral("Gsm: ") + QString::number(code));
}

void SearchWindow::showCounters(int tx, int rx, int bad)
{
    m_panels[TxPanel]->setText(QStringLiteral("TX: ") + QString::number(tx));
    m_panels[RxPanel]->setText(QStringLiteral("RX: ") + QString::number(rx));
    m_panels[BadPanel]->setText(QStringLiteral("BAD: ") + QString::number(bad));
}

void SearchWindow::showKelpo()
{
    for (QLabel *label : m_modelLabels)
        label->setText(QStringLiteral("KELPO/4800"));
}
