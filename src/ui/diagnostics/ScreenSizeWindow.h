#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class SettingsStore;

// The size the program's windows are fitted to: the settings value "monitor" (0-4), applied
// once per run at the next start.
class ScreenSizeWindow : public QWidget {
    Q_OBJECT
public:
    ScreenSizeWindow(SettingsStore &settings, int editionVariant, QWidget *parent = nullptr);

    // The item selected (0-4).
    int selectedIndex() const;
    void select(int index);
    // "Beállít": stores the selection and closes; the compact editions say a restart is due.
    void apply();
    bool noteShown() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void retranslate();

    SettingsStore &m_settings;
    int m_editionVariant;
    QGroupBox *m_group = nullptr;
    QButtonGroup *m_choices = nullptr;
    QLabel *m_help = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_apply = nullptr;
};
