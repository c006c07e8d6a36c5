/*
 * Connects two handlers to the download. One records each acknowledged sound upload in a shared
 * set. The other, on finished, disconnects both handlers, passes the closing text on and tells the
 * test which sounds arrived. The download is then started without the voice menu.
 */
#include "ProductionAllDownload.h"

#include "ProductionTest.h"
#include "firmware/AllDownload.h"
#include "firmware/VoiceHeader.h"

#include <QList>
#include <QMetaObject>
#include <QSet>

#include <memory>

void runProductionAllDownload(ProductionTest &test, AllDownload &download,
                              std::function<void(const QString &)> finishedText)
{
    // DTMF VOICE and Sirena VOICE pass only on the acknowledged end of their own uploads.
    auto sent = std::make_shared<QSet<int>>();
    // The connection list is shared so that the finished handler can disconnect both handlers,
    // itself included; it and the set outlive this function through the lambdas' captures.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    *connections << QObject::connect(&download, &AllDownload::uploaded, &test,
                                     [sent](VoiceTarget target) { sent->insert(int(target)); });
    *connections << QObject::connect(
        &download, &AllDownload::finished, &test,
        [&test, sent, connections, finishedText](bool, const QString &text) {
            // Disconnecting makes this run's handlers one-shot, so a later run on the same
            // AllDownload adds its own handlers without these answering again.
            for (const QMetaObject::Connection &c : *connections)
                QObject::disconnect(c);
            if (finishedText)
                finishedText(text);
            test.allDownloadFinished(sent->contains(int(VoiceTarget::Dtmf)),
                                     sent->contains(int(VoiceTarget::Siren)));
        });
    // The voice menu is excluded before start() begins the sequence.
    download.setVoiceMenuIncluded(false);
    download.start();
}
