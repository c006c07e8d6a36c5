#include "ReceiveBuffer.h"

#include <algorithm>

ReceiveBuffer::ReceiveBuffer() : m_data(Capacity, char(0xFF)) {}

bool ReceiveBuffer::append(QByteArrayView bytes)
{
    if (bytes.size() > ResetLimit || m_count > ResetLimit) {
        m_count = 0;
        return false;
    }
    // Cannot overflow: at most 2000 buffered plus at most 2000 new stays below 5003.
    std::copy_n(bytes.data(), bytes.size(), m_data.data() + m_count);
    m_count += int(bytes.size());
    return true;
}

void ReceiveBuffer::clear()
{
    m_count = 0;
    std::fill_n(m_data.data(), 256, char(0xFF));
}
