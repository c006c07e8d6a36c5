/*
 * Runs the factory test on one identified unit from the command line. The constructor builds a
 * voice upload, an "ALL download" and a production test over the one engine. It wires their
 * signals to the progress callback and to stderr lines, and it answers the test's questions.
 * start() then loads the answers, asks the operator's voltage and LED questions, packs the image
 * the download will send, and starts the test. Every end, whether passed, failed or refused,
 * leaves through m_finish with an exit code: 0, Failed (9), or 5 for a file that cannot be read.
 */
#include "ProductionCommand.h"

#include "Console.h"
#include "VirtualDevice.h"
#include "app/Clock.h"
#include "config/ConfigFile.h"
#include "firmware/AllDownload.h"
#include "firmware/VoiceUpload.h"
#include "link/CommandEngine.h"
#include "link/MemoryImage.h"
#include "production/OperatorAnswers.h"
#include "production/ProductionAllDownload.h"
#include "production/ProductionLog.h"
#include "production/ProductionTest.h"
#include "session/DeviceDocument.h"

#include <QStringList>

#include <cstdio>
#include <string>

ProductionCommand::ProductionCommand(CommandEngine &engine, MemoryImage &image,
                                     Scheduler &scheduler, const CliOptions &options, Places places,
                                     std::function<void()> progress, Finish finish, QObject *parent)
    : QObject(parent), m_engine(engine), m_image(image), m_options(options),
      m_places(std::move(places)), m_progress(std::move(progress)), m_finish(std::move(finish)),
      m_upload(std::make_unique<VoiceUpload>(engine)),
      m_download(std::make_unique<AllDownload>(
          engine, *m_upload, scheduler,
          AllDownload::Files{[this] { return m_places.dtmfPath; },
                             [this] { return m_places.sirenPath; }, [] { return QString(); }})),
      m_test(std::make_unique<ProductionTest>(engine, scheduler, Clock::system()))
{
    m_download->setVoiceMenuIncluded(false);
    ProductionTest *test = m_test.get();
    // Every check, message and upload block is progress: the tool's timeout then measures one
    // step that does not move.
    connect(
        test, &ProductionTest::checkChanged, this,
        [this](ProductionChecks::Check check, ProductionChecks::State state, const QString &text) {
            m_progress();
            // An empty text falls back to the check's own caption, and any state other than Passed
            // prints as FAILED.
            const QString caption = text.isEmpty() ? ProductionChecks::caption(check) : text;
            const char *mark = state == ProductionChecks::State::Passed ? "ok" : "FAILED";
            say(QStringLiteral("%1: %2").arg(caption, QLatin1String(mark)));
        });
    connect(test, &ProductionTest::message, this, [this](const QString &text) {
        m_progress();
        m_lastMessage = text;
        if (!text.isEmpty())
            say(text);
    });
    connect(test, &ProductionTest::statusText, this, [this](const QString &) { m_progress(); });
    connect(m_upload.get(), &VoiceUpload::progressChanged, this, [this] { m_progress(); });
    connect(&engine, &CommandEngine::progressChanged, this, [this] { m_progress(); });
    connect(m_download.get(), &AllDownload::captionChanged, this, [this](const QString &caption) {
        m_progress();
        say(caption);
    });
    connect(test, &ProductionTest::allDownloadRequested, this, [this, test] {
        runProductionAllDownload(*test, *m_download, [this](const QString &text) { say(text); });
    });
    // Any non-empty answer is accepted. When no answer comes within the tries, the test is stopped
    // before finishing as Failed, so it does not wait on an answer that never comes.
    connect(test, &ProductionTest::outputQuestion, this, [this, test](const QString &question) {
        const std::optional<QString> given =
            answer(question, [](const QString &text) { return !text.isEmpty(); });
        if (!given) {
            test->stop();
            m_finish(Failed,
                     QStringLiteral("no answer to \"%1\"; the test is not passed").arg(question));
            return;
        }
        test->answerOutput(*given);
    });
    // A passed test exits with 0, any other end with Failed, and the test's text goes along in
    // both cases.
    connect(test, &ProductionTest::finished, this, [this](bool passed, const QString &text) {
        if (passed)
            m_finish(0, text);
        else
            m_finish(Failed, text);
    });
}

ProductionCommand::~ProductionCommand()
{
    // A test still running when the command goes is stopped first, so none of its steps outlive
    // the objects it reports to.
    if (m_test->running())
        m_test->stop();
}

void ProductionCommand::actAsLine(VirtualDevice &unit)
{
    // The unit answers as a good one: key "5", registration 1, signal 12, and all four inputs high
    // (0x0F).
    unit.modem().calledPhoneKey = "5";
    unit.setRegistration(1);
    unit.setSignal(12);
    unit.setInputs(0x0F);
    // Asking for input n pulls only that bit low; input 2 gives 0x0F & ~0x02 = 0x0D. The lambda
    // holds `unit` by reference, so the unit must outlive the test.
    connect(m_test.get(), &ProductionTest::askInput, this,
            [&unit](int input) { unit.setInputs(0x0F & ~(1 << (input - 1))); });
}

void ProductionCommand::say(const QString &text) const
{
    // With no label the whole text goes out as one message. With a label, each line gets its own
    // prefix, e.g. "COM3: line".
    if (m_places.label.isEmpty())
        return Console::printError(text);
    // Every line of a message that spans several.
    for (const QString &line : text.split(QLatin1Char('\n')))
        Console::printError(m_places.label + QStringLiteral(": ") + line);
}

std::optional<QString> ProductionCommand::ask(const QString &question)
{
    // With an answers file the terminal is never read. Lines are used in order, and running out
    // means no answer.
    if (!m_options.answersFile.isEmpty()) {
        if (m_nextAnswer >= m_answerLines.size())
            return std::nullopt;
        // An answer is a short line; anything longer is not an answer.
        return m_answerLines.at(m_nextAnswer++).left(200).trimmed();
    }
    Console::printMessage(question + QLatin1Char(' '));
    const std::optional<QString> line = Console::readLine();
    if (!line)
        return std::nullopt;
    return line->left(200).trimmed();
}

std::optional<QString> ProductionCommand::answer(const QString &question,
                                                 const std::function<bool(const QString &)> &taken)
{
    // Each rejected answer uses up a try, and in file mode a line as well, so a bad line shifts
    // every later answer by one.
    for (int i = 0; i < OperatorAnswers::MaxTries; ++i) {
        const std::optional<QString> given = ask(question);
        if (!given)
            return std::nullopt;
        if (taken(*given))
            return given;
    }
    return std::nullopt;
}

void ProductionCommand::start(int family)
{
    ProductionStart start;
    start.phone = m_options.testPhone;
    start.testType = m_options.testType;
    start.remark = m_options.testRemark;
    start.serviceMode = m_places.serviceMode;
    start.startDirectory = m_places.startDirectory;
    start.simCards = m_places.simCards;
    start.logs = m_places.logs;
    // The file is read whole before any question is asked, and a read failure ends with 5.
    if (!m_options.answersFile.isEmpty()) {
        const UserFile::Contents answers = UserFile::readAll(m_options.answersFile, AnswersKind);
        if (!answers.ok())
            return m_finish(5, answers.error);
        m_answerLines = QString::fromUtf8(answers.bytes).split(QLatin1Char('\n'));
        // A final newline would otherwise leave an empty last line: "3.1\n4.2\n" gives two
        // answers, not three.
        if (answers.bytes.endsWith('\n'))
            m_answerLines.removeLast();
        m_nextAnswer = 0;
    }

    std::optional<QString> v3, v4;
    const auto voltage = [&](const QString &question, std::optional<QString> *out) {
        const std::optional<QString> given = answer(question, [](const QString &text) {
            return OperatorAnswers::voltage(text).has_value();
        });
        if (given)
            *out = OperatorAnswers::voltage(*given);
    };
    voltage(QStringLiteral("Get 3V"), &v3);
    // Each question is asked only when the one before got an answer, so a missing 3V answer asks
    // nothing more.
    if (v3)
        voltage(QStringLiteral("Get 4V"), &v4);
    const std::optional<QString> led =
        v4 ? answer(QStringLiteral("LED ok?"),
                    [](const QString &text) { return OperatorAnswers::led(text).has_value(); })
           : std::nullopt;
    if (!v3 || !v4 || !led)
        return m_finish(Failed, QStringLiteral("the operator's answers are missing; the test did "
                                               "not start"));
    start.v3 = *v3;
    start.v4 = *v4;
    // The LED answer parses here because the answer was only accepted after OperatorAnswers::led
    // returned a value.
    start.ledOk = *OperatorAnswers::led(*led);

    // What "ALL download" writes: a file, or what the window writes after "Indít/Alapértelmezett
    // konfig": the defaults of an empty device.
    MemoryImage &image = m_image;
    DeviceDocument document({.modelCode = family, .companyText = m_places.companyText});
    if (!m_options.configFile.isEmpty()) {
        ConfigFile file;
        if (const ConfigFile::Result loaded = file.load(m_options.configFile); !loaded)
            return m_finish(5, loaded.error);
        // The document decodes a copy, while the engine image takes the file's image unchanged
        // before the document is packed over it.
        MemoryImage decoded = file.image;
        document.decodeFile(decoded, file.customer);
        image = file.image;
    } else {
        document.form().applyListDefaults();
        document.form().fillDefaultTexts();
    }
    document.packForSend(image);
    // The download's send step sends the engine's whole image, which is the one packed just above.
    m_download->setSend([this] { m_engine.sendAll(); });

    // A refused start ends the command as Failed with the test's own reason.
    if (!m_test->start(start))
        return m_finish(Failed, m_test->errorText());
    say(QStringLiteral("Start Test (%1)").arg(ProductionLog::stamp(Clock::system().now())));
}
