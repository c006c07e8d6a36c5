#pragma once

#include "history/HistoryStore.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The history of reads and sends: the entries grouped by device, the device with the newest
// entry first and its entries newest first, each with what changed against the device's entry
// before it. An entry opens into the communicator window, is saved as a ".dat" file, compared,
// or restored (opened, then sent with the window's usual question). The window only shows the
// store and says what the user asked for; the communicator window does the rest.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(HistoryStore &store, QWidget *parent = nullptr);

    // The name a device row shows for a DeviceFamily byte (the brand's model names).
    void setModelNames(std::function<QString(int family)> names)
    {
        m_modelNames = std::move(names);
    }

    // Loads the entries again; done at every showing.
    void reload();
    // The entry of the current row; 0 for a device row or no row.
    qint64 currentId() const;
    void setCurrentId(qint64 id);
    QTreeWidget *tree() const { return m_tree; }
    // The entry's configuration as a ".dat" file; false (and a message) when it cannot be.
    bool saveEntry(qint64 id, const QString &path);

signals:
    // The entry's image, for the communicator window; `id` names it in its status bar.
    void openRequested(const MemoryImage &image, qint64 id);
    void restoreRequested(const MemoryImage &image, qint64 id);
    void compareRequested(qint64 id);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateButtons();
    // Makes the rows of a device's entries (on its first opening).
    void fillDevice(QTreeWidgetItem *device);
    // The current entry's image; false (and a message) when it cannot be loaded.
    bool loadImage(qint64 id, MemoryImage *image);
    void askSavePath();
    void showProblem(const QString &text);
    QString deviceCaption(const HistoryStore::Entry &e) const;
    static QString operationText(HistoryStore::Operation operation);

    HistoryStore &m_store;
    std::function<QString(int)> m_modelNames;
    QList<HistoryStore::Entry> m_entries;
    // Devices whose rows are still to be made: the indices of their entries, newest first.
    QHash<QTreeWidgetItem *, QList<qsizetype>> m_pending;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_compare = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_close = nullptr;
};
