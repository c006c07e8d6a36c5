#pragma once

#include "app/PortDoctor.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The port help beside the start window's port list: every serial port with what the port
// doctor found on it and, for each problem, what to do. While it examines, the headline names
// the port under examination (a silent port takes seconds); then it gives the verdict. The
// start window lets go of its own port while the ports are examined and takes it again when
// the window closes.
class PortDoctorWindow : public QWidget {
    Q_OBJECT
public:
    PortDoctorWindow(Scheduler &scheduler, PortDoctor::LinkFactory makeLink,
                     QWidget *parent = nullptr);
    ~PortDoctorWindow() override;

    // Shows the window and examines the listed ports and `extra` ones (the chosen port).
    void examine(const QStringList &extra);
    QString reportText() const;
    PortDoctor &doctor() { return *m_doctor; }

signals:
    // The window was closed and no examination runs: the start window may use its port again.
    void portsReleased();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    void showFindings();

    std::unique_ptr<PortDoctor> m_doctor;
    QStringList m_extra;
    QString m_examined; // the port under examination
    int m_number = 0;   // its number among
    int m_count = 0;    // the ports examined
    QLabel *m_headline = nullptr;
    QPlainTextEdit *m_report = nullptr;
    QPushButton *m_again = nullptr;
    QPushButton *m_close = nullptr;
};
