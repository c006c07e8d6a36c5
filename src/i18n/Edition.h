#pragma once

// The build constants of a deliverable. Each program's main fixes them at compile time and
// hands them down; the libraries never assume one edition.
struct Edition {
    int brandCode = 1;
    int editionVariant = 50; // 50 the full edition, 40 the compact ones
    bool reduced = false;    // the reduced compact edition

    bool isFull() const { return editionVariant == 50; }
    bool isCompact() const { return !isFull(); }
};
