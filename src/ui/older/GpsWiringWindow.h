#pragma once

#include <QWidget>

class QPushButton;

// The zone module's wiring picture: the module, its supply, the GPS aerial and the GSM aerial.
class GpsWiringWindow : public QWidget {
    Q_OBJECT
public:
    explicit GpsWiringWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QPushButton *m_quit;
};
