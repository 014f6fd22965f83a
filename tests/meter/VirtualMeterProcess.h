#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// kelvora-metersim in a process of its own, serving a pseudo-terminal whose
// device path it prints on its first line.
class VirtualMeterProcess
{
public:
    static QString Program() { return QStringLiteral(KVR_BINARY_DIR "/tools/metersim/kelvora-metersim"); }

    ~VirtualMeterProcess() { Stop(); }

    // Starts the meter; false (with the reason in Error()) when it did not come up.
    bool Start(const QStringList& arguments)
    {
        m_process.setProgram(Program());
        m_process.setArguments(arguments);
        m_process.setReadChannel(QProcess::StandardOutput);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            m_error = m_process.errorString();
            return false;
        }
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000)) {
                m_error = QString::fromLocal8Bit(m_process.readAllStandardError());
                return false;
            }
        }
        m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return !m_device.isEmpty();
    }

    void Stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString Device() const { return m_device; }
    QString Error() const { return m_error; }

private:
    QProcess m_process;
    QString m_device;
    QString m_error;
};
