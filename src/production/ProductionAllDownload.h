#pragma once

#include <QString>

#include <functional>

class AllDownload;
class ProductionTest;

// The production test's "ALL download": the configuration write, then the DTMF and siren sounds,
// without the voice menu. The sequence hands it to its owner (allDownloadRequested); this runs it
// on the owner's AllDownload and answers the sequence with which sounds the unit acknowledged.
// `finishedText` (optional) receives AllDownload's closing text.
void runProductionAllDownload(ProductionTest &test, AllDownload &download,
                              std::function<void(const QString &)> finishedText = {});
