#pragma once

#include "diagnostics/WiringLayout.h"

#include <QWidget>

// The program's own wiring picture of a communicator model, drawn from its terminal layout:
// either the terminal block with every terminal's meaning, or the connections an installer
// makes (supply, detectors, loads, tamper, telephone lines, door phone, antennas). The picture
// is drawn at a fixed logical size and stretched to the widget, keeping its proportions.
class WiringDiagram : public QWidget {
    Q_OBJECT
public:
    enum class Kind { TerminalBlock, Connections };

    explicit WiringDiagram(Kind kind, QWidget *parent = nullptr);

    void setModel(const WiringLayout &layout, const QString &modelName);
    const WiringLayout &wiringLayout() const { return m_layout; }
    // The logical size the picture is drawn at.
    QSize pictureSize() const;
    // Draws the picture at its logical size (for the window and for tests).
    void paintPicture(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTerminalBlock(QPainter &painter) const;
    void paintConnections(QPainter &painter) const;
    void paintNoPicture(QPainter &painter) const;

    Kind m_kind;
    WiringLayout m_layout;
    QString m_modelName;
};
