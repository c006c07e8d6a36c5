#pragma once

#include "CommunicatorPages.h"

#include "config/FormCodec.h"

#include <QCoreApplication>
#include <QStringList>

class MemoryImage;

// The lists of the communicator window that show no selection because the device holds a value
// they do not offer (an empty device, a newer firmware). A send cannot write what the list does
// not show: it keeps the stored byte or writes the designed fallback. Before a send the window
// names each such list with what will be written in its place.
class UnknownChoices {
    Q_DECLARE_TR_FUNCTIONS(UnknownChoices)
public:
    // One line per list in sight that has no selection: "<page>/<label>: <written>". `packed`
    // is the image as the send will write it.
    static QStringList describe(const CommunicatorPages &pages, const MemoryImage &packed,
                                const CommunicatorForm &form, const FormContext &context);
};
