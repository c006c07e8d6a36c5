#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Scheduler;
class SchedulerTimer;
class SerialLink;

// One request of an auxiliary device's exchange: the bytes (built when first sent, so that a
// request can use what an earlier one read), the size of the answer awaited (0: none), and the
// check that takes the answer (false: ignored, the request is sent again after the pause).
struct AuxRequest {
    std::function<QByteArray()> bytes;
    int replySize = 6;
    std::function<bool(const QByteArray &reply)> accept;
};

// The small engine of the older modules' windows (tracker, zone module, converter, GPRS-CID
// module): its own port and timer. While a plan runs, each tick opens the port if needed, counts
// the pause down and then sends the current request again; an accepted answer sets the pause to
// three ticks and sends the next request at once. With no plan the port is closed at the next
// tick. A plan repeats its requests without limit unless it is given a number of tries: a
// request sent that many times without an accepted answer ends the plan (gaveUp).
//
// Answers owed: when a request had to be sent more than once and one copy was answered, the
// other copies may still be answered late; those answers are dropped instead of being taken for
// the next request's. They are forgotten when the next request is itself sent again.
class AuxEngine : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::function<QString()> portName;
        std::function<bool()> ready = [] { return true; };
        int baud = 9600;
        int tickMs = 350;
        // The window was opened by "Start DEMO": no byte is ever sent and every plan is refused.
        std::function<bool()> demo = [] { return false; };
    };
    static constexpr int PauseTicks = 3;

    AuxEngine(SerialLink &link, Scheduler &scheduler, Environment environment,
              QObject *parent = nullptr);
    ~AuxEngine() override;

    // Starts a plan; refused (false) while another one runs, and in demo mode. done runs when the
    // last request has been answered (or sent, when it awaits no answer). With `tries` above 0
    // a request is sent at most that many times (a port that does not open counts as a try).
    bool run(QList<AuxRequest> plan, std::function<void()> done = {}, int tries = 0);
    void cancel();
    bool busy() const { return m_index < m_plan.size(); }
    int sentFrames() const { return m_sent; }
    SerialLink &link() const { return m_link; }

signals:
    // After every accepted answer: how many requests of the plan are done.
    void progressed(int done, int total);
    void finished();
    void cancelled();
    // A request went unanswered `tries` times: the plan ended with `done` of `total` requests.
    void gaveUp(int done, int total);
    void framesSent(int count);

private:
    void tick();
    void send();
    void advance();
    void onReceived(const QByteArray &bytes);
    bool ensureOpen();

    SerialLink &m_link;
    Environment m_env;
    std::unique_ptr<SchedulerTimer> m_timer;
    QList<AuxRequest> m_plan;
    std::function<void()> m_done;
    qsizetype m_index = 0;
    QByteArray m_current; // bytes of the current request once built
    QByteArray m_buffer;
    int m_pause = 0;
    int m_copiesSent = 0; // of the current request
    int m_tries = 0;      // its limit, 0 for none
    int m_triesUsed = 0;  // of the current request, failed port openings included
    int m_owed = 0;
    int m_sent = 0;
};
