/*
 * Builds a model's terminal list from a small per-model shape. The terminals go in the order
 * printed on the block: supply and ground, inputs, tamper, a second ground, outputs, then
 * door-phone and line terminals. count and marks only read that list. description hands back
 * untranslated source texts for the caller to translate and fill in.
 */
#include "WiringLayout.h"

#include <QCoreApplication>

#include <QStringList>
#include <algorithm>

namespace {
using Kind = WiringTerminal::Kind;

// The counts and flags from which forModel generates terminals; adding a model means adding a case
// to shapeOf.
struct Shape {
    int inputs;
    int outputs;
    bool tamper;
    bool lines;     // panel line and external line (the line-simulator model)
    bool doorPhone; // microphone and speaker
    bool gps;
};

// The inputs, outputs and extras each model carries, as its configuration pages show them.
bool shapeOf(int modelCode, Shape &shape)
{
    // An unknown code returns false and leaves shape untouched. Codes 71 and 72 share one shape.
    switch (modelCode) {
    case 71: // Q-ZEN: the Orvan's board
    case 72:
        shape = {4, 4, true, false, false, false};
        return true;
    case 73:
        shape = {2, 1, false, false, false, false};
        return true;
    case 74:
        shape = {2, 4, true, true, false, false};
        return true;
    case 75:
        shape = {4, 2, true, false, true, false};
        return true;
    case 76:
        shape = {2, 1, false, false, false, true};
        return true;
    default:
        return false;
    }
}
} // namespace

WiringLayout WiringLayout::forModel(int modelCode)
{
    WiringLayout layout;
    Shape shape{};
    // Unknown codes return the default layout: modelCode 0, no terminals, so isEmpty is true.
    if (!shapeOf(modelCode, shape))
        return layout;
    layout.modelCode = modelCode;
    layout.gpsAntenna = shape.gps;
    auto &t = layout.terminals;
    // Model 73 gives +12V, GND, IN1, IN2, GND, OUT1: six terminals. "GND" appears twice in every
    // known layout, so marks repeat and count(Ground) is 2.
    t << WiringTerminal{QStringLiteral("+12V"), Kind::SupplyPlus, 0}
      << WiringTerminal{QStringLiteral("GND"), Kind::Ground, 0};
    for (int i = 1; i <= shape.inputs; ++i)
        t << WiringTerminal{QStringLiteral("IN%1").arg(i), Kind::Input, i};
    // The tamper terminal comes before the second ground when the shape has one.
    if (shape.tamper)
        t << WiringTerminal{QStringLiteral("TMP"), Kind::Tamper, 0};
    t << WiringTerminal{QStringLiteral("GND"), Kind::Ground, 0};
    for (int i = 1; i <= shape.outputs; ++i)
        t << WiringTerminal{QStringLiteral("OUT%1").arg(i), Kind::Output, i};
    if (shape.doorPhone)
        t << WiringTerminal{QStringLiteral("MIC"), Kind::Microphone, 0}
          << WiringTerminal{QStringLiteral("SPK"), Kind::Speaker, 0};
    // For model 74 this adds two PanelLine and two ExternalLine terminals, after the outputs.
    if (shape.lines)
        t << WiringTerminal{QStringLiteral("TIP"), Kind::PanelLine, 0}
          << WiringTerminal{QStringLiteral("RING"), Kind::PanelLine, 0}
          << WiringTerminal{QStringLiteral("LINE A"), Kind::ExternalLine, 0}
          << WiringTerminal{QStringLiteral("LINE B"), Kind::ExternalLine, 0};
    return layout;
}

int WiringLayout::count(WiringTerminal::Kind kind) const
{
    // The count is narrowed from qsizetype to int.
    return int(std::count_if(terminals.begin(), terminals.end(),
                             [kind](const WiringTerminal &t) { return t.kind == kind; }));
}

QStringList WiringLayout::marks() const
{
    QStringList list;
    for (const WiringTerminal &t : terminals)
        list << t.mark;
    return list;
}

const char *WiringLayout::description(WiringTerminal::Kind kind)
{
    switch (kind) {
    case Kind::SupplyPlus:
        // For Input and Output the text keeps its %1; the caller must translate it in the
        // "WiringLayout" context before filling in the number.
        return QT_TRANSLATE_NOOP("WiringLayout", "Tápfeszültség +12 V DC");
    case Kind::Ground:
        return QT_TRANSLATE_NOOP("WiringLayout", "Közös föld (GND)");
    case Kind::Input:
        return QT_TRANSLATE_NOOP("WiringLayout", "Bemenet %1");
    case Kind::Output:
        return QT_TRANSLATE_NOOP("WiringLayout", "Kimenet %1");
    case Kind::Tamper:
        return QT_TRANSLATE_NOOP("WiringLayout", "Szabotázs hurok");
    case Kind::PanelLine:
        return QT_TRANSLATE_NOOP("WiringLayout", "Riasztóközpont telefonvonala");
    case Kind::ExternalLine:
        return QT_TRANSLATE_NOOP("WiringLayout", "Külső telefonvonal");
    case Kind::Microphone:
        return QT_TRANSLATE_NOOP("WiringLayout", "Mikrofon");
    case Kind::Speaker:
        return QT_TRANSLATE_NOOP("WiringLayout", "Hangszóró");
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}
