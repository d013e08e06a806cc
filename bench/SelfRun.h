#pragma once

// What the timing programs share: the machine's load, printed beside every figure, and a run of
// the timing program itself in a process of its own, whose figures are read back from what it
// prints. A figure taken in a process of its own is not slowed or sped up by what ran before it
// in the same process (the first print preview of a run, or the memory and caches that other
// timings left behind).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The load averages over 1, 5 and 15 minutes, "load 0.52 0.61 0.70" ("load unknown" when the
// system does not tell).
QString machineLoad();

// A run of this program in a process of its own.
struct SelfRun {
    // The numbers on the first line of its output that holds `label`, those after the label
    // (a word such as "ms" between them is passed over); empty when no line holds it.
    QList<double> figures(const QByteArray &label) const;

    QByteArray output; // what it printed on its standard output
    QByteArray errors; // and on its standard error, for telling why it gave no figures
    QString failure;   // why it did not end well (did not start, crashed, failed, took too long)
};

// Starts this program again with `arguments` and waits for it to end, at most `timeoutMs`.
// Needs a QCoreApplication.
SelfRun runSelf(const QStringList &arguments, int timeoutMs);
