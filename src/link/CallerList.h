#pragma once

#include "MemoryMap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class MemoryImage;

// The caller list: 1024 slots of 16 bytes, sixteen at the start of each 4096-byte sector from
// 0x360000. Bytes 0..13 hold the number ended by 0xFF, byte 14 the caller's rights.
namespace CallerList {

inline constexpr int Slots = 1024;
inline constexpr int VisibleRows = 1000;
inline constexpr int MaxDigits = 13;
inline constexpr int FirstBlockAddress = MemoryMap::page(MemoryMap::CallerListArea);
inline constexpr int EndBlockAddress = MemoryMap::page(MemoryMap::CallerListEnd);

int slotOffset(int slot);
// Grid row (1-based) of slot s of the block at block address g.
inline int rowFor(int blockAddress, int slot)
{
    return blockAddress + slot - 13823;
}

// The number a slot holds: bytes up to the first 0xFF or 0x00, at most 13. A slot whose first
// byte is 0xFF or 0x00 is empty.
QString decodeNumber(QByteArrayView slot);
// Writes a number into its slot: at most 13 characters, then 0xFF; an empty number is the single
// 0xFF. The rights byte stays.
void encodeNumber(MemoryImage &image, int slot, const QString &number);

} // namespace CallerList
