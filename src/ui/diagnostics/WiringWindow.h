#pragma once

#include <QWidget>

class QPushButton;
class QTabWidget;
class WiringDiagram;

// The terminal block and the connection drawing of the connected model, on two pages. Nothing
// runs on the device while it is open.
class WiringWindow : public QWidget {
    Q_OBJECT
public:
    explicit WiringWindow(QWidget *parent = nullptr);

    // The ModelCode (71-76) and its display name; any other code shows a note instead.
    void setModel(int modelCode, const QString &modelName);

    QTabWidget *pages() const { return m_pages; }
    WiringDiagram *terminalBlock() const { return m_terminals; }
    WiringDiagram *connections() const { return m_connections; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTabWidget *m_pages = nullptr;
    WiringDiagram *m_terminals = nullptr;
    WiringDiagram *m_connections = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_exit = nullptr;
};
