/*
 * Builds the compare window's sources from the communicator window and its session, and wires the
 * history window's requests and two menu items to the communicator and compare windows. sources()
 * keeps the newest read image in a shared optional that a connection to the session's imageRead
 * refreshes, so the lastRead source gives that image, or nothing before the first read. bind()
 * routes opening an entry through the communicator's own openConfiguration, restoring as that
 * opening followed by requestSend, and comparing as the entry on side A against the window's
 * content on side B.
 */
#include "HistoryBinding.h"

#include "HistoryWindow.h"

#include "session/CommunicatorSession.h"
#include "ui/config/CommunicatorWindow.h"

#include <QAction>
#include <QCoreApplication>

#include <memory>

namespace HistoryBinding {

CompareWindow::Sources sources(CommunicatorWindow &communicator, CommunicatorSession &session,
                               HistoryStore *store)
{
    // Shared because both the imageRead lambda and the lastRead source hold it, and both must see
    // one value after this function returns; it stays empty until the first read.
    auto lastRead = std::make_shared<std::optional<MemoryImage>>();
    // The communicator is the context object, so this connection is dropped when that window is
    // destroyed.
    QObject::connect(&session, &CommunicatorSession::imageRead, &communicator,
                     [lastRead, &session] { *lastRead = session.image(); });
    CompareWindow::Sources s;
    // Captured by reference: this source is only usable while the communicator window lives.
    s.window = [&communicator] {
        communicator.commitEdits(); // what the pages show, the edit with the focus too
        return communicator.form();
    };
    s.lastRead = [lastRead] { return *lastRead; };
    s.modelCode = [&communicator] { return communicator.modelCode(); };
    s.history = store;
    return s;
}

void bind(HistoryWindow &history, CompareWindow &compare, CommunicatorWindow &communicator)
{
    // The status text goes in as a callable that translates and fills in the entry id when it is
    // called, not here.
    const auto open = [&communicator](const MemoryImage &image, qint64 id) {
        communicator.openConfiguration(CompareSource::fileOf(image), [id] {
            return QCoreApplication::translate("HistoryWindow", "Előzmény megnyitva: %1.").arg(id);
        });
        communicator.raise();
        communicator.activateWindow();
    };
    QObject::connect(&history, &HistoryWindow::openRequested, &communicator, open);
    QObject::connect(&history, &HistoryWindow::restoreRequested, &communicator,
                     [open, &communicator](const MemoryImage &image, qint64 id) {
                         // Restore first opens the entry, so the window holds its configuration
                         // before the send is asked for.
                         open(image, id);
                         communicator.requestSend();
                     });
    QObject::connect(&history, &HistoryWindow::compareRequested, &compare, [&compare](qint64 id) {
        // Side A is the chosen history entry by its id; side B is whatever the communicator window
        // shows when compared.
        compare.choose(CompareWindow::A, CompareSource::Kind::HistoryEntry, id);
        compare.choose(CompareWindow::B, CompareSource::Kind::Window);
        compare.show();
        compare.raise();
    });
    // menuItem may give null for a title it has no item for; that menu entry then stays
    // unconnected.
    if (QAction *item = communicator.menuItem(QStringLiteral("Előzmények...")))
        QObject::connect(item, &QAction::triggered, &history, [&history] {
            history.show();
            history.raise();
        });
    if (QAction *item = communicator.menuItem(QStringLiteral("Összehasonlítás...")))
        QObject::connect(item, &QAction::triggered, &compare, [&compare] {
            compare.show();
            compare.raise();
        });
}

} // namespace HistoryBinding
