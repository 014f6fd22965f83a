// What waiting on the meter costs. Two steps, each against its own wall time,
// each run KVR_BENCH_RUNS times (3 unless set; each takes 15 s or more):
//  - a prompt wait of 15 s on a silent line: processor time over wall time;
//  - a 500-entry mg/dL datalog from the virtual meter at 9600 baud: wall time
//    over the line-rate time of the bytes the meter sent, and processor time
//    over wall time.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <sys/resource.h>

#include "BenchTiming.h"
#include "document/KvrDoc.h"
#include "meter/PtyPair.h"
#include "meter/VirtualMeterProcess.h"
#include "meter/link/DocumentSink.h"
#include "meter/link/EventLoopPump.h"
#include "meter/link/MeterLink.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/transport/SerialPort.h"
#include "meter/widgets/WidgetLinkOwner.h"
#include "model/MeterResult.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {
// Adds user and system time for the whole process, all its threads included but not its child
// processes. For example, 1.25 s user and 0.5 s system give 1.75.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The serial port, counting every byte that came in: read, or dropped when a
// command emptied the queue.
class CountingPort : public MeterPort
{
public:
    explicit CountingPort(std::unique_ptr<MeterPort> port) : m_port(std::move(port)) {}
    void Write(const QByteArray& bytes) override { m_port->Write(bytes); }
    QByteArray Read() override
    {
        const QByteArray bytes = m_port->Read();
        // Only bytes taken out of the queue are counted. Peek() leaves them there, so counting in
        // it as well would count them twice.
        received += bytes.size();
        return bytes;
    }
    QByteArray Peek(qsizetype count) override { return m_port->Peek(count); }
    qsizetype WaitingCount() override { return m_port->WaitingCount(); }
    void SetReadSize(qsizetype size) override { m_port->SetReadSize(size); }
    void EmptyReceiveQueue() override
    {
        // The count has to be taken before the queue is emptied, as the dropped bytes can't be
        // counted afterwards.
        received += m_port->WaitingCount();
        m_port->EmptyReceiveQueue();
    }
    void EmptySendQueue() override { m_port->EmptySendQueue(); }

    // Static because the port is made inside DeviceOpener and handed on, so PacedDownload() has no
    // pointer to it. All ports share the total, which therefore needs a reset before each
    // measurement.
    static inline qint64 received = 0;

private:
    std::unique_ptr<MeterPort> m_port;
};

class DeviceOpener : public PortOpener
{
public:
    explicit DeviceOpener(QString device) : m_device(std::move(device)) {}
    std::unique_ptr<MeterPort> OpenPort() override
    {
        std::unique_ptr<MeterPort> port = SerialPort::Open("COM2", m_device, prompter);
        // A failed open is passed on as null. Wrapping it would give a port whose every call goes
        // through a null pointer.
        return port ? std::make_unique<CountingPort>(std::move(port)) : nullptr;
    }
    ScriptedPrompter prompter;

private:
    QString m_device;
};

// Both steps declare this ahead of their MeterLink, so it is destroyed after the link that was
// given its members.
struct Services {
    explicit Services(const QString& device) : opener(device) {}
    LinkServices Link() { return {opener, owner, clock, pump}; }
    DeviceOpener opener;
    WidgetLinkOwner owner{nullptr}; // the real link window, animation and all
    SystemMilliClock clock;
    EventLoopPump pump;
};

int PromptWait(std::vector<double>& processorPerWall)
{
    PtyPair line; // nobody on the far side says anything
    Services services(line.SlavePath());
    MeterLink link(services.Link());
    if (!link.Open()) {
        std::fprintf(stderr, "the port did not open\n");
        return 1;
    }
    QElapsedTimer wall;
    // Opening the port is already done and stays out of both figures.
    const double cpuStart = ProcessorSeconds();
    wall.start();
    const bool found = link.WaitForPrompt();
    const double wallSeconds = double(wall.elapsed()) / 1000.0;
    const double cpuSeconds = ProcessorSeconds() - cpuStart;
    std::printf("prompt wait, silent line:   %s after %.2f s wall, %.3f s processor\n",
                found ? "found (unexpected)" : "failed as it should", wallSeconds, cpuSeconds);
    // Recorded even when a prompt was found; only a port that fails to open adds no ratio. 0.15 s
    // of processor time over 15 s gives 0.01.
    processorPerWall.push_back(cpuSeconds / wallSeconds);
    return found ? 1 : 0;
}

int PacedDownload(std::vector<double>& wallPerLine, std::vector<double>& processorPerWall)
{
    // Declared first so that the folder is removed last, after the meter and the profile store
    // that were given paths in it.
    QTemporaryDir dir;
    QFile datalog(dir.filePath("datalog.txt"));
    if (!datalog.open(QIODevice::WriteOnly))
        return 1;
    // Entries run from newest to oldest with no timestamp repeated: 20 a day, hours 22 down to 3,
    // days 28 down to 4. Values stay within 60 to 359. Entry 21 is 2000-03-27 21:27:00 with value
    // 237 and last field 1.
    for (int i = 0; i < 500; ++i)
        datalog.write(QString::asprintf("reading 2000-03-%02d %02d:%02d:00 %d %d\n", 28 - i / 20, 22 - i % 20,
                                        (7 * i) % 60, 60 + (37 * i) % 300, i % 10)
                          .toLatin1());
    // Closing flushes the buffered entries to disk before the meter is given the file's name.
    datalog.close();

    VirtualMeterProcess meter;
    if (!meter.Start({"--pace", "--unit", "mgdl", "--datalog", datalog.fileName()})) {
        std::fprintf(stderr, "the virtual meter did not start: %s\n", qPrintable(meter.Error()));
        return 1;
    }
    ProfileStore store(dir.filePath("KVR.INI"));
    ScriptedPrompter prompter;
    SettingsCache settings(store, prompter);
    CKvrDoc document(settings, prompter);
    Services services(meter.Device());
    MeterLink link(services.Link());
    if (!link.Open())
        return 1;

    // Drops the bytes of earlier runs and any counted while opening, so that the total covers the
    // timed exchange alone.
    CountingPort::received = 0;
    QElapsedTimer wall;
    const double cpuStart = ProcessorSeconds();
    wall.start();
    DocumentSink sink(document);
    const int result = int(RunDatalogExchange(link, sink));
    const double wallSeconds = double(wall.elapsed()) / 1000.0;
    const double cpuSeconds = ProcessorSeconds() - cpuStart;
    link.Close();

    // Each byte takes ten bits on the line, a start bit, eight data bits and a stop bit, so 9600
    // baud carries 960 bytes a second: 19200 bytes need 20 s.
    const double lineSeconds = double(CountingPort::received) * 10.0 / 9600.0;
    std::printf("paced download, 500 mg/dL entries: result %d, %u readings, %lld bytes\n", result,
                document.GetReadingCount(), static_cast<long long>(CountingPort::received));
    std::printf("  %.2f s wall, %.2f s at the line rate, %.3f s processor\n", wallSeconds, lineSeconds, cpuSeconds);
    wallPerLine.push_back(wallSeconds / lineSeconds);
    processorPerWall.push_back(cpuSeconds / wallSeconds);
    // A success code alone is not enough: the document must also hold all 500 readings. The ratios
    // above are kept either way.
    return result == int(MeterResult::Success) && document.GetReadingCount() == 500 ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to one run, as are negative values.
    const int runs = std::getenv("KVR_BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("KVR_BENCH_RUNS"))) : 3;
    std::vector<double> promptProcessor, downloadWall, downloadProcessor;
    // Combined with OR, so a failed run does not stop the later ones or the reports, yet still
    // makes the exit code 1.
    int failed = 0;
    for (int i = 0; i < runs; ++i)
        failed |= PromptWait(promptProcessor);
    for (int i = 0; i < runs; ++i)
        failed |= PacedDownload(downloadWall, downloadProcessor);
    bench::ReportRatios("prompt wait: processor / wall", promptProcessor);
    bench::ReportRatios("paced download: wall / line-rate time", downloadWall);
    bench::ReportRatios("paced download: processor / wall", downloadProcessor);
    return failed;
}
