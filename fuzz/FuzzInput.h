#pragma once

#include "link/MemoryImage.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

// What every fuzzer needs: one application object for the whole run, and the input as bytes.
namespace FuzzInput {

inline void application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// A memory image as a new one holds it (all zeros), without the cost of a new one: a fresh
// 4 MiB image per run costs the sanitizers' allocator more than the whole run otherwise, so one
// image serves every run and is cleared at its start.
inline MemoryImage &clearedImage()
{
    static MemoryImage image;
    image.fill(0);
    return image;
}

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace FuzzInput
