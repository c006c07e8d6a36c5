#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The compact editions' installation notes for the installer: a fixed text to read, and
// "Kilépés".
class InstallerGuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit InstallerGuideWindow(QWidget *parent = nullptr);

    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_exit = nullptr;
};
