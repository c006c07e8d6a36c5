#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The engine's receive buffer: bytes of one exchange collected until their shape is known.
class ReceiveBuffer {
public:
    static constexpr int Capacity = 5003;
    static constexpr int ResetLimit = 2000;

    ReceiveBuffer();

    // Appends a notification's bytes. A notification of more than 2000 bytes, or one that
    // arrives while more than 2000 are already buffered, resets the buffer and is ignored.
    // Returns whether the bytes were taken.
    bool append(QByteArrayView bytes);
    // Count 0 and the first 256 bytes set to 0xFF.
    void clear();

    int count() const { return m_count; }
    QByteArrayView bytes() const { return QByteArrayView(m_data.constData(), m_count); }
    unsigned char at(int index) const { return static_cast<unsigned char>(m_data.at(index)); }

private:
    QByteArray m_data;
    int m_count = 0;
};
