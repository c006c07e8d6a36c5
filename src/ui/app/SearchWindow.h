#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QStatusBar;
struct BrandRecord;
struct Edition;

// The compact editions' search window. The full edition creates it hidden and never shows it;
// there it holds the search counters' status bar and the three model labels that the "KELPO"
// mode overwrites.
class SearchWindow : public QWidget {
    Q_OBJECT
public:
    enum Panel { PortPanel, FamilyPanel, TxPanel, RxPanel, BadPanel, PanelCount };

    SearchWindow(const Edition &edition, const BrandRecord &brand, QWidget *parent = nullptr);

    QString panelText(Panel panel) const;
    QString modelLabelText(int index) const;

signals:
    void demoRequested(int family, int firmware); // firmware -1: none given
    void comPortRequested();
    void exitRequested();
    void languageChosen(const QString &code);

public slots:
    void showPortName(const QString &name);
    void showFamily(int code);
    void showCounters(int tx, int rx, int bad);
    // "mode" = "KELPO": the three model labels read "KELPO/4800".
    void showKelpo();

private:
    QStatusBar *m_statusBar;
    std::array<QLabel *, PanelCount> m_panels{};
    std::array<QLabel *, 3> m_modelLabels{};
};
