#pragma once

#include "link/SignalHistoryRead.h"

#include <QWidget>

#include <functional>

class CommunicatorSession;
class QCategoryAxis;
class QChart;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QValueAxis;

// The device's stored signal-strength history as a line chart. Without a device the chart
// shows a made-up day so the window can be tried out. A read takes up to minutes: the bar and
// the line below the chart say how far it is, whether the device keeps silent, and how it
// ended.
class SignalChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit SignalChartWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    // The window's caption: the menu item's, without its accelerator marker.
    void setCaption(const QString &text);
    void startRead();
    QLineSeries *series() const { return m_series; }
    QCategoryAxis *labelAxis() const { return m_labels; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addPoints(const QList<SignalHistoryRead::Point> &points);
    void clear();
    void demoDay();
    void retranslate();
    void showProgress(int blocksRead, int blocks);
    void showEnd(int points, bool complete);

    CommunicatorSession &m_session;
    QChart *m_chart = nullptr;
    QLineSeries *m_series = nullptr;
    QCategoryAxis *m_labels = nullptr;
    QValueAxis *m_values = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    std::function<QString()> m_statusText; // the status line, made again on a language change
    QPushButton *m_read = nullptr;
    QPushButton *m_exit = nullptr;
};
