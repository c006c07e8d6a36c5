#pragma once

#include <QWidget>

// A window whose content comes later: it exists, hidden, from program start on, with its
// role as object name and a title, so that the window order and the hand-over between windows
// work before the window itself is written.
class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    PlaceholderWindow(const QString &role, const QString &title, QWidget *parent = nullptr);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};
