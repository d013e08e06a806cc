#pragma once

#include "data/ReportRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace SQLite
{
class Database;
}

// The reports' data environment: its own connection to the database file (ORMELLConn), opened
// read-only for as long as one report is shown, and the commands that feed the reports, each
// reading the one record of its source:
//   CurrentReport  table brannix    (the paycheck comparison and projection reports)
//   zorReport      table zorschrpt  (the catch-up schedule report)
//   zorFuture      view dFuture     (the catch-up future value report)
// Making it loads it: the connection opens and the file is read once to make sure it can be.
// Destroying it unloads it and closes the connection.
class OrmellDE
{
  public:
    // Throws ReportError (naming the file and the cause) when the file cannot be read.
    explicit OrmellDE(const QString &path);
    ~OrmellDE();
    OrmellDE(const OrmellDE &) = delete;
    OrmellDE &operator=(const OrmellDE &) = delete;

    static QStringList commands();
    static bool hasCommand(const QString &command);

    // The records of a command (names ignore case). Throws ReportError for an unknown command
    // or a read that fails.
    QList<ReportRecord> run(const QString &command) const;
    QList<ReportRecord> CurrentReport() const { return run(QStringLiteral("CurrentReport")); }
    QList<ReportRecord> zorReport() const { return run(QStringLiteral("zorReport")); }
    QList<ReportRecord> zorFuture() const { return run(QStringLiteral("zorFuture")); }

    const QString &path() const { return m_path; }

  private:
    QString m_path;
    std::unique_ptr<SQLite::Database> m_conn; // ORMELLConn
};
