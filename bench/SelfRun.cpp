/*
 * Reads the machine's load averages for printing beside each figure, and reruns this program as a
 * child process to capture its standard output, standard error and a reason when it did not end
 * well. runSelf fills a SelfRun, and figures then scans that captured output for the numbers after
 * a label, so figures only gives results for a run whose output was read.
 */
#include "bench/SelfRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cctype>

QString machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly)) {
        // The first three fields of the first line are the 1, 5 and 15 minute averages;
        // simplified() folds repeated spaces, so split gives no empty fields.
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() >= 3)
            return QStringLiteral("load %1 %2 %3")
                .arg(QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]),
                     QString::fromLatin1(fields[2]));
    }
    // Reached when the file cannot be opened, as on systems without /proc, or when its line has
    // fewer than three fields.
    return QStringLiteral("load unknown");
}

QList<double> SelfRun::figures(const QByteArray &label) const
{
    QList<double> numbers;
    for (const QByteArray &line : output.split('\n')) {
        const qsizetype at = line.indexOf(label);
        if (at < 0) continue;
        for (QByteArray word : line.mid(at + label.size()).simplified().split(' ')) {
            // "12.5," and "(12.5)" are numbers too.
            while (!word.isEmpty() && !std::isdigit(static_cast<unsigned char>(word.back())))
                word.chop(1);
            while (!word.isEmpty() && word.front() == '(')
                word.remove(0, 1);
            bool ok = false;
            const double number = word.toDouble(&ok);
            if (ok) numbers.append(number);
        }
        // Only the first line that holds the label is read, even when it yields no numbers.
        break;
    }
    return numbers;
}

SelfRun runSelf(const QStringList &arguments, int timeoutMs)
{
    SelfRun run;
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // On a timeout or a failed start the child is killed and briefly awaited, and its output is
    // not read.
    if (!process.waitForFinished(timeoutMs)) {
        run.failure = process.error() == QProcess::Timedout
                          ? QStringLiteral("took longer than %1 s").arg(timeoutMs / 1000)
                          : process.errorString();
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    // A crash is reported before the exit code; an empty failure means the run ended normally with
    // code 0.
    if (process.exitStatus() != QProcess::NormalExit)
        run.failure = QStringLiteral("crashed");
    else if (process.exitCode() != 0)
        run.failure = QStringLiteral("ended with exit code %1").arg(process.exitCode());
    return run;
}
