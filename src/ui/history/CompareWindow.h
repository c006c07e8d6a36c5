#pragma once

#include "config/CommunicatorForm.h"
#include "history/CompareSource.h"
#include "history/SettingsCompare.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class HistoryStore;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Two configurations side by side, setting by setting: any two of the window's content, the
// device's last read, a ".dat" file, a history entry and the defaults of an empty device.
// Settings go by their names under the captions of their pages in the current language; only
// the differences show unless all are asked for, and codes and passwords stay masked unless
// shown on purpose. The comparison itself is the one `brandok-cli diff` prints.
class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // Where the sides come from; a missing function leaves its choice out.
    struct Sources {
        std::function<CommunicatorForm()> window;             // the window's content now
        std::function<std::optional<MemoryImage>()> lastRead; // nullopt: nothing read yet
        std::function<int()> modelCode;                       // for the empty device
        HistoryStore *history = nullptr;
    };
    enum Side { A, B };

    explicit CompareWindow(Sources sources, QWidget *parent = nullptr);

    // Chooses what a side shows: `entry` for a history entry, `file` for a file.
    void choose(Side side, CompareSource::Kind kind, qint64 entry = 0, const QString &file = {});
    // Takes the sides again (the window's content and the last read may have changed).
    void refresh();
    void setOnlyDifferences(bool on);
    void setShowSecrets(bool on);

    // What the view shows, in order: (page caption, name, a, b) for a test or a script.
    QList<SettingsCompare::PageGroup> shown() const { return m_groups; }
    QTreeWidget *tree() const { return m_tree; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Picker {
        QComboBox *kind = nullptr;
        QComboBox *entry = nullptr;
        QLineEdit *file = nullptr;
        QPushButton *browse = nullptr;
    };
    void retranslate();
    void fillKinds(Picker &picker);
    void fillEntries(Picker &picker);
    void kindChanged(Side side);
    void browse(Side side);
    // The settings a side holds now; nullopt and *problem when it has none.
    std::optional<CommunicatorForm> formOf(Side side, QString *problem) const;
    QString sideCaption(Side side) const;

    Sources m_sources;
    std::array<Picker, 2> m_pickers;
    std::array<QLabel *, 2> m_sideLabels{};
    QCheckBox *m_onlyDifferences = nullptr;
    QCheckBox *m_showSecrets = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_close = nullptr;
    QList<SettingsCompare::PageGroup> m_groups;
    bool m_filling = false;
};
