#pragma once

#include "CliOptions.h"
#include "config/UserFile.h"
#include "production/TestSimCards.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AllDownload;
class MemoryImage;
class CommandEngine;
class ProductionLogWriter;
class ProductionTest;
class Scheduler;
class VirtualDevice;
class VoiceUpload;

// brandok-cli's production-test: the GSM test window's sequence on the identified unit, with the
// operator's answers taken from a file or the terminal. The logs go to the current folder.
class ProductionCommand : public QObject {
    Q_OBJECT
public:
    using Finish = std::function<void(int exitCode, const QString &text)>;
    static constexpr int Failed = 9; // the unit did not pass
    // --answers: a line for each of a dozen questions.
    static constexpr UserFile::Kind AnswersKind{"an answers file", 1 << 16};

    struct Places {
        QString startDirectory;
        QString sirenPath;
        QString dtmfPath;
        QString companyText;
        TestSimCards simCards;
        bool serviceMode = false;
        // Several units tested at once: the label (the port) every line of this unit begins
        // with, and the one writer of the logs they share.
        QString label;
        std::shared_ptr<ProductionLogWriter> logs;
    };

    // `image` is the engine's image: what "ALL download" sends is packed into it.
    ProductionCommand(CommandEngine &engine, MemoryImage &image, Scheduler &scheduler,
                      const CliOptions &options, Places places, std::function<void()> progress,
                      Finish finish, QObject *parent = nullptr);
    ~ProductionCommand() override;

    // A virtual unit on the production line: its modem answers like a good one and its inputs
    // follow the prompts, as an operator's hand would.
    void actAsLine(VirtualDevice &unit);

    // The unit is identified and its version known.
    void start(int family);

private:
    // A line of the test's progress on stderr, with the unit's label in front when it has one.
    void say(const QString &text) const;
    std::optional<QString> ask(const QString &question);
    std::optional<QString> answer(const QString &question,
                                  const std::function<bool(const QString &)> &taken);

    CommandEngine &m_engine;
    MemoryImage &m_image;
    CliOptions m_options;
    Places m_places;
    std::function<void()> m_progress;
    Finish m_finish;
    std::unique_ptr<VoiceUpload> m_upload;
    std::unique_ptr<AllDownload> m_download;
    std::unique_ptr<ProductionTest> m_test;
    QStringList m_answerLines; // --answers, read whole before the test starts
    qsizetype m_nextAnswer = 0;
    QString m_lastMessage;
};
