#include "BrandRecord.h"

BrandRecord BrandRecord::forCode(int brandCode)
{
    BrandRecord record;
    switch (brandCode) {
    case 1: // the program's own brand: every default
    default:
        break;
    }
    return record;
}
