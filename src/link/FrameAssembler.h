#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Gathers received chunks into 6-byte units for the start and COM port windows. A chunk that
// would overfill the unit is dropped together with the partial unit: the next unit starts with
// the next chunk.
class FrameAssembler {
public:
    std::optional<QByteArray> add(QByteArrayView chunk);
    void clear() { m_buffer.clear(); }
    qsizetype pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};
