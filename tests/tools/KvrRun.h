#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <QMap>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <termios.h>

#include "meter/PtyPair.h"

#include "document/KvrDoc.h"
#include "framework/DocumentFile.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

// The small readings document most kvr tests run on: two readings, 14 and
// 15 March 2000; Ann Müller; month-first dates.
inline QString Fixture()
{
    return QStringLiteral(KVR_TEST_DATA_DIR "/document/two-readings.kvr");
}

// A file's bytes; none when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What one run of the real kvr executable did.
struct KvrResult {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QByteArray terminal; // what reached the terminal, when it had one
};

// Which of kvr's outputs is a terminal.
enum class KvrTerminal { None, StandardOutput, StandardError };

// How a run of kvr is started, beyond its arguments.
struct KvrRunOptions {
    std::optional<QByteArray> input; // written to its standard input, then closed
    QString outputFile;              // its standard output goes to this file
    // Files of kvr cannot grow beyond this many bytes. kvr starts with the
    // signal of that limit at its default action, as from a shell, so that
    // what kvr does about it shows.
    std::optional<rlim_t> fileSizeLimit;
    // That output goes to a pseudo-terminal, raw, so that its bytes arrive
    // as kvr wrote them.
    KvrTerminal terminal = KvrTerminal::None;
    QMap<QString, QString> environment; // set beside the bench's own
};

// A profile and a working folder of their own for runs of kvr, and the same
// profile in this process, so that a test builds what the program's own
// writers make of a document with the settings kvr sees.
struct KvrBench {
    QTemporaryDir dir;
    QString configHome = dir.filePath("config");
    QString workDir = dir.filePath("work");
    // The default readings history goes under here, never the user's.
    QString dataHome = dir.filePath("data");
    std::unique_ptr<ProfileStore> store;
    ScriptedPrompter prompter;
    std::unique_ptr<SettingsCache> settings;

    KvrBench()
    {
        QDir().mkpath(configHome + "/Kelvora");
        QDir().mkpath(workDir);
        store = std::make_unique<ProfileStore>(configHome + "/Kelvora/KVR.INI");
        settings = std::make_unique<SettingsCache>(*store, prompter);
    }

    static QString Program() { return QStringLiteral(KVR_BINARY_DIR "/tools/kvr/kvr"); }

    // Starts kvr in the working folder, on this bench's profile.
    void Start(QProcess& process, const QStringList& arguments, const KvrRunOptions& options = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        environment.insert("XDG_DATA_HOME", dataHome);
        environment.remove("KELVORA_HISTORY");
        for (auto i = options.environment.cbegin(); i != options.environment.cend(); ++i)
            environment.insert(i.key(), i.value());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workDir);
        if (!options.outputFile.isEmpty())
            process.setStandardOutputFile(options.outputFile);
        if (options.fileSizeLimit) {
            const rlim_t bytes = *options.fileSizeLimit;
            process.setChildProcessModifier([bytes] {
                std::signal(SIGXFSZ, SIG_DFL);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = bytes;
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        process.start(Program(), arguments);
        if (options.input) {
            process.write(*options.input);
            process.closeWriteChannel();
        }
    }

    static KvrResult Finish(QProcess& process)
    {
        KvrResult result;
        result.finished = process.waitForFinished(60000);
        result.exitStatus = process.exitStatus();
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    KvrResult Run(const QStringList& arguments, const KvrRunOptions& options = {}) const
    {
        QProcess process;
        if (options.terminal == KvrTerminal::None) {
            Start(process, arguments, options);
            return Finish(process);
        }
        PtyPair line;
        // Held open and raw from the start: no line end is translated, and
        // what kvr writes stays readable after it has ended.
        const int held = line.IsOpen() ? ::open(qPrintable(line.SlavePath()), O_RDWR | O_NOCTTY) : -1;
        termios mode{};
        if (held < 0 || tcgetattr(held, &mode) != 0)
            return {};
        cfmakeraw(&mode);
        tcsetattr(held, TCSANOW, &mode);
        if (options.terminal == KvrTerminal::StandardOutput)
            process.setStandardOutputFile(line.SlavePath());
        else
            process.setStandardErrorFile(line.SlavePath());
        Start(process, arguments, options);
        // Read as it comes, so that a full terminal never holds kvr up.
        QByteArray heard;
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(20))
            heard += line.Receive(1 << 20, 20);
        heard += line.Receive(1 << 20, 20);
        KvrResult result = Finish(process);
        result.terminal = heard;
        ::close(held);
        return result;
    }

    // A document loaded here as the program loads it, with the profile's
    // settings as they are now.
    std::unique_ptr<CKvrDoc> Load(const QString& path)
    {
        settings->Load();
        auto document = std::make_unique<CKvrDoc>(*settings, prompter);
        if (!LoadDocumentFile(*document, path).Ok())
            return nullptr;
        return document;
    }
};

// kelvora-metersim on a pseudo-terminal of its own.
class MeterProcess
{
public:
    ~MeterProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The device path the meter serves, or an empty text when it did not start.
    QString Start(const QStringList& arguments)
    {
        m_process.start(QStringLiteral(KVR_BINARY_DIR "/tools/metersim/kelvora-metersim"), arguments);
        if (!m_process.waitForStarted(10000))
            return QString();
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QString();
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};
