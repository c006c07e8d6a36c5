#pragma once

#include "diagnostics/EventRecord.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class CommunicatorSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The device's event log in a grid: read block by block with a progress bar and a stop
// button, exported to and opened from CSV. For the tracker a selected position shows its map
// link, opened in the system browser only when asked; a build with Qt WebEngine also shows the
// map inside the window.
class EventLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit EventLogWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    // The page captions that name events 1-4, 9, 10 and 15, asked for at every read.
    void setCaptionSource(std::function<EventRecord::PageCaptions()> source)
    {
        m_captions = std::move(source);
    }
    // The headline: the caption of the menu item that opened the window.
    void setHeadline(const QString &text);
    void setModelCode(int code);

    // The buttons' work; the file dialogs stay outside so tests can drive them.
    void startRead();
    void stopRead();
    bool exportCsv(const QString &fileName, QString *error = nullptr);
    bool openCsv(const QString &fileName, QString *error = nullptr);

    QTableWidget *grid() const { return m_grid; }
    QProgressBar *progressBar() const { return m_progress; }
    QUrl mapUrl() const { return m_mapUrl; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void addRow(int row, const QByteArray &record);
    void setRow(int row, const QStringList &cells);
    void readFinished();
    void cellSelected(int row, int column);

    CommunicatorSession &m_session;
    std::function<EventRecord::PageCaptions()> m_captions;
    EventRecord::PageCaptions m_readCaptions;
    QLabel *m_headline = nullptr;
    QTableWidget *m_grid = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_exit = nullptr;
    QWidget *m_mapRow = nullptr;
    QLabel *m_mapLink = nullptr;
    QPushButton *m_mapButton = nullptr;
    QWidget *m_mapView = nullptr; // the embedded map; only in a build with Qt WebEngine
    QString m_csvHeader;          // the first line of the last CSV opened; empty: the default
    QUrl m_mapUrl;
    int m_modelCode = 0;
};
