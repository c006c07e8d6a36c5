#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// The mirror of a communicator's configuration memory: indices 0..0x400000 inclusive.
// 0xFF means empty on the device side and ends text fields.
class MemoryImage {
public:
    static constexpr int Size = 0x400001;

    MemoryImage() : m_bytes(Size, '\0') {}

    std::uint8_t at(int index) const { return std::uint8_t(m_bytes.at(index)); }
    void set(int index, std::uint8_t value) { m_bytes[index] = char(value); }
    QByteArrayView view(int index, int length) const
    {
        return QByteArrayView(m_bytes).sliced(index, length);
    }
    void store(int index, QByteArrayView bytes)
    {
        std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + index);
    }
    void fill(std::uint8_t value) { m_bytes.fill(char(value)); }

    const QByteArray &bytes() const { return m_bytes; }
    bool operator==(const MemoryImage &other) const { return m_bytes == other.m_bytes; }

private:
    QByteArray m_bytes;
};
