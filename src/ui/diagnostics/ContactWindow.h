#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The distributor's contact text with the program's logo. The text is chosen again at every
// opening, so a "contact.txt" put into the start directory meanwhile is shown.
class ContactWindow : public QWidget {
    Q_OBJECT
public:
    struct Source {
        int brandCode = 1;
        QString brandText;
        QString startDirectory;
        std::function<int()> languageCode;
    };

    explicit ContactWindow(Source source, QWidget *parent = nullptr);

    void setLogo(const QPixmap &logo);
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Source m_source;
    QLabel *m_logo = nullptr;
    QLabel *m_headline = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_exit = nullptr;
};
