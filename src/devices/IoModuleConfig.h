#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// The eight outputs of the I/O expansion module and their configuration page (page 0 of the
// module, 256 bytes): zeros, three bytes per output from offset 64 (mode, then the time high
// byte first), zeros again and the module's mark 0x3E in the last byte. The module knows two
// modes only: "BI" (1) and everything else, which it runs as "MONO" (0).
struct IoModuleConfig {
    enum class Mode {
        Mono = 0,        // "Egyállapotú időzített (MONO)"
        Bistable = 1,    // "Kétállapotú (BI)"
        ArmedOutput = 2, // "Élesítés a kimeneten"
        GsmFault = 3,    // "GSM hiba"
        SmsFailed = 4,   // "Sikertelen SMS"
        PstnFault = 5,   // "PSTN Hiba"
    };
    struct Output {
        Mode mode = Mode::Mono;
        int time = 3;
        bool operator==(const Output &) const = default;
    };

    static constexpr int Outputs = 8;
    static constexpr int PageSize = 256;
    static constexpr int FirstOutputOffset = 64;
    static constexpr int MarkOffset = 255;
    static constexpr int Mark = 0x3E;
    static constexpr int MinTime = 1;

    std::array<Output, Outputs> outputs{};

    bool operator==(const IoModuleConfig &) const = default;

    // Output n (0-7): OUT1 offers MONO and BI only; its time goes up to 65000, the others' up
    // to 65535.
    static QList<Mode> modesFor(int output);
    static int maxTime(int output);

    // The page sent to the module. Times outside an output's range are clipped into it.
    QByteArray page() const;
    // The outputs a page holds: mode byte 1 is BI, any other MONO (the other choices cannot
    // be told apart once written). Nothing for a page of another size.
    static std::optional<IoModuleConfig> fromPage(QByteArrayView page);

    // Outputs (0-7) whose chosen mode the module runs as MONO although MONO was not chosen.
    QList<int> outputsSentAsMono() const;

    // The JSON form of the command-line tool: {"outputs": [{"output": 1, "mode": "mono",
    // "time": 3}, ...]}. fromJson names the first thing it cannot take in `error`.
    QJsonObject toJson() const;
    static std::optional<IoModuleConfig> fromJson(const QJsonObject &json, QString *error);
    static QString modeKey(Mode mode);
    static std::optional<Mode> modeFromKey(const QString &key);
};

Q_DECLARE_METATYPE(IoModuleConfig)
