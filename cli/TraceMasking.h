#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// What the trace may show of the bytes on the line. Secrets are the PC security code (block
// 0x60, data 192..223), the SMS security code (block 0, data 0..3; bytes 0..3 byte-wise) and the
// server records' passwords (96..127) and keys (160..175) in blocks 0x3500..0x3504, plus every
// sum that is taken over them.
//
// A packet sent names its block, so it is masked by its own address. A block reply carries no
// address and may answer an earlier request than the last one (a late reply, a resend), so it is
// never masked by the request it follows alone: it has every secret position of each of the
// last eight blocks asked for masked, and its sum when one of them holds a secret. What is masked
// also never depends on how the bytes arrive: replies are cut from the received stream by their
// shape and shown only when whole and correct; bytes that cannot be placed in a reply (noise, a
// broken reply) are shown as ** until a frame makes the stream readable again. Everything else
// stays readable: status frames, acknowledgements, the text of modem and monitor mode (but the SIM
// PIN and facility passwords typed there).
namespace TraceMasking {

// The hex text of a request: "00 f7 60 00 ...", masked bytes as "**".
QByteArray request(QByteArrayView bytes);

// The received side: fed with the bytes as they come, gives back the lines to show.
class ReplyStream {
public:
    // The reply shape the request asks for: frames, block replies or one-byte acknowledgements.
    void requestSent(QByteArrayView request);
    // Hex texts of the replies (or unplaceable bytes) complete so far, in order.
    QList<QByteArray> received(QByteArrayView bytes);
    // Whatever is still held, masked: at the end of the trace.
    QList<QByteArray> flush();

private:
    enum class Expect { Frames, Blocks, Acks };

    static constexpr int RecentBlocks = 8;

    bool frameAt(qsizetype at) const;
    bool secretInReply(int offset) const;
    QList<QByteArray> resynchronise();

    QByteArray m_held;     // received, not shown yet
    bool m_aligned = true; // m_held starts a reply
    Expect m_expect = Expect::Frames;
    bool m_text = false;       // modem or monitor mode: the line carries text
    QList<int> m_recentBlocks; // the last block addresses asked for, newest last
};

} // namespace TraceMasking
