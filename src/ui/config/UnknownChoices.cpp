/*
 * Finds the combo boxes of the communicator pages that show no selection and says what a send will
 * store in their place. entries pairs each checked combo with the image byte it lives in, the bits
 * of that byte, a getter for its item in a form and a condition for being written at all. describe
 * decodes the packed image only when it first needs to, into a copy of the form. For each
 * unselected, visible, written combo it builds a name from the tab caption and the field label. It
 * then states either the item the decoded value selects or the raw stored bits.
 */
#include "UnknownChoices.h"

#include "link/MemoryImage.h"
#include "link/MemoryMap.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

namespace M = MemoryMap;

// One checked list: its combo, the address of its byte in the image and the bits of that byte that
// hold the value.
struct Entry {
    QComboBox *combo;
    int address;
    // 0x7F keeps the low seven bits of an event record byte, 0xFF the whole byte; for example a
    // stored 0xC5 under 0x7F is reported as 69.
    std::uint8_t mask;
    // The list item that a read of the written byte would select (-1: none).
    std::function<int(const CommunicatorForm &)> item;
    // Whether the setting is written at all with the form as it stands.
    std::function<bool(const CommunicatorForm &)> written = [](const CommunicatorForm &) {
        return true;
    };
};

// The tab page that holds a widget, or nullptr.
QTabWidget *tabsHolding(const QWidget *page)
{
    // A QTabWidget holds its pages in an internal QStackedWidget, so a page's parent is the stack
    // and the stack's parent is the tab widget.
    const QWidget *stack = page->parentWidget();
    if (!qobject_cast<const QStackedWidget *>(stack))
        return nullptr;
    return qobject_cast<QTabWidget *>(stack->parentWidget());
}

// In sight on the window: every tab page on the way has its tab shown, every other widget is
// not hidden.
bool inSight(const QWidget *widget)
{
    // The walk stops at the top-level window. Tab pages are tested by their tab's visibility
    // rather than isHidden, because the stack hides every page but the current one and all of them
    // would otherwise count as out of sight.
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (QTabWidget *tabs = tabsHolding(w)) {
            if (!tabs->isTabVisible(tabs->indexOf(const_cast<QWidget *>(w))))
                return false;
        } else if (w->isHidden()) {
            return false;
        }
    }
    return true;
}

QString pageCaption(const QWidget *widget)
{
    // The nearest enclosing tab page wins, so a combo inside nested tabs takes the innermost
    // caption, with its '&' mnemonic markers removed.
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (QTabWidget *tabs = tabsHolding(w))
            return tabs->tabText(tabs->indexOf(const_cast<QWidget *>(w))).remove(QLatin1Char('&'));
    return QString();
}

QString labelOf(const QWidget *field)
{
    const QWidget *parent = field->parentWidget();
    if (!parent)
        return QString();
    // The first choice is a label among the parent's direct children whose buddy is the field.
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == field)
            return label->text();
    // The label beside the field in its grid or form row.
    const QList<QLayout *> layouts = parent->findChildren<QLayout *>();
    // Layouts are tried in turn, and the first that yields a label for the field decides.
    for (QLayout *layout : layouts + QList<QLayout *>{parent->layout()}) {
        if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            if (auto *label =
                    qobject_cast<QLabel *>(form->labelForField(const_cast<QWidget *>(field))))
                return label->text();
        } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            // The label above or before the field.
            const int index = box->indexOf(const_cast<QWidget *>(field));
            // A field at index 0 has nothing before it. The item before it may be a spacer or a
            // nested layout, whose widget() is null, so the cast fails and the search goes on.
            if (index > 0)
                if (auto *label = qobject_cast<QLabel *>(box->itemAt(index - 1)->widget()))
                    return label->text();
        } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            const int index = grid->indexOf(const_cast<QWidget *>(field));
            if (index < 0)
                continue;
            int row, column, rows, columns;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            // The scan goes left along the field's row, so the nearest label wins: a field in
            // column 2 checks column 1, then column 0.
            for (int c = column - 1; c >= 0; --c)
                if (QLayoutItem *item = grid->itemAtPosition(row, c))
                    if (auto *label = qobject_cast<QLabel *>(item->widget()))
                        return label->text();
        }
    }
    return QString();
}

QString nameOf(const QComboBox *combo)
{
    // For example "&Típus:" becomes "Típus", and under tab "Bemenet 1" the name reads "Bemenet
    // 1/Típus".
    QString label = labelOf(combo).remove(QLatin1Char('&')).trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    const QString page = pageCaption(combo);
    // With no label the tab caption stands alone, and with neither the name is empty.
    if (label.isEmpty())
        return page;
    return page.isEmpty() ? label : page + QLatin1Char('/') + label;
}

QList<Entry> entries(const CommunicatorPages &p)
{
    QList<Entry> list;
    // Inputs 1-4 use the consecutive event records from RecordInput1, with the type in the low
    // seven bits.
    for (int i = 0; i < 4; ++i)
        list.append({p.inputs[i]->ui.typeCombo, M::eventRecord(M::RecordInput1 + i), 0x7F,
                     [i](const CommunicatorForm &f) { return f.inputs[i].type; }});
    list.append({p.tamper->ui.typeCombo, M::eventRecord(M::RecordTamper), 0x7F,
                 [](const CommunicatorForm &f) { return f.tamper.type; }});
    list.append({p.powerMonitor->ui.typeCombo, M::eventRecord(M::RecordPowerMonitor), 0x7F,
                 [](const CommunicatorForm &f) { return f.powerMonitor.type; }});
    list.append({p.powerMonitor->ui.voltageCombo, M::PowerAlarmVoltage, 0xFF,
                 [](const CommunicatorForm &f) { return f.powerAlarmVoltage; }});
    list.append({p.temperature->ui.typeCombo, M::eventRecord(M::RecordTemperature), 0x7F,
                 [](const CommunicatorForm &f) { return f.temperature.type; }});
    for (int o = 0; o < 4; ++o)
        list.append({p.outputs[o]->ui.modeCombo, M::OutputExtended[o], 0xFF,
                     [o](const CommunicatorForm &f) { return f.outputs[o].mode; }});
    const auto &other = p.other->ui;
    list.append({other.filterCombo, M::InputFilter, 0xFF,
                 [](const CommunicatorForm &f) { return f.inputFilter; }});
    list.append({other.expansionCombo, M::ExpansionType, 0xFF,
                 [](const CommunicatorForm &f) { return f.expansionType; }});
    // The item shown comes from the redirect phone, but the entry counts only while the form has
    // SMS redirect switched on.
    list.append({other.redirectCombo, M::SmsRedirect, 0xFF,
                 [](const CommunicatorForm &f) { return f.smsRedirectPhone; },
                 [](const CommunicatorForm &f) { return f.smsRedirect; }});
    const auto &line = p.lineSimulator->ui;
    list.append({line.lineModeCombo, M::LineSimulatorMode, 0xFF,
                 [](const CommunicatorForm &f) { return f.lineSimulatorMode; }});
    list.append(
        {line.txLevelCombo, M::TxLevel, 0xFF, [](const CommunicatorForm &f) { return f.txLevel; }});
    list.append(
        {line.rxLevelCombo, M::RxLevel, 0xFF, [](const CommunicatorForm &f) { return f.rxLevel; }});
    return list;
}

} // namespace

QStringList UnknownChoices::describe(const CommunicatorPages &pages, const MemoryImage &packed,
                                     const CommunicatorForm &form, const FormContext &context)
{
    QStringList lines;
    std::unique_ptr<MemoryImage> reread;
    CommunicatorForm shown;
    for (const Entry &entry : entries(pages)) {
        // A combo is skipped when it has a selection, is out of sight, or holds a setting the form
        // will not write.
        if (entry.combo->currentIndex() >= 0 || !inSight(entry.combo) || !entry.written(form))
            continue;
        // The decode happens once, at the first combo that needs it; when every combo has a
        // selection no decode is done.
        if (!reread) {
            // What the lists would show after a read of the written bytes.
            reread = std::make_unique<MemoryImage>(packed);
            // shown starts from the form, and decode then overwrites it from the copied image
            // under the same context.
            shown = form;
            FormCodec::decode(*reread, shown, context);
        }
        const int item = entry.item(shown);
        // A decoded item within the list names its text. Otherwise the stored bits are reported as
        // a number, because the send keeps them.
        const QString written =
            item >= 0 && item < entry.combo->count()
                ? tr("%1 kerül az eszközbe").arg(entry.combo->itemText(item))
                : tr("a tárolt érték marad (%1)").arg(packed.at(entry.address) & entry.mask);
        lines.append(nameOf(entry.combo) + QStringLiteral(": ") + written);
    }
    return lines;
}
