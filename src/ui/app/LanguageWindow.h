#pragma once

#include <QWidget>

class SettingsStore;
struct Edition;

// The compact editions' first question: "Language/nyelv", four flags and no other way out. A
// click on a flag stores its LanguageCode (0-3) in "Language", closes the window and reports
// the choice; the start timer then goes on to the search.
class LanguageWindow : public QWidget {
    Q_OBJECT
public:
    LanguageWindow(SettingsStore &settings, const Edition &edition, QWidget *parent = nullptr);

    // The flag of a code, as a user would click it.
    void choose(int code);

signals:
    void chosen(int code);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    SettingsStore &m_settings;
    bool m_chosen = false;
};
