/*
 * Gives the reports a read-only SQLite connection and a fixed set of named commands that each read
 * one record through ReportRow::read_record. The constructor opens the connection or throws, so
 * every constructed object holds one. run checks the name before reading and turns any
 * std::exception from the read into a ReportError with a readable message.
 */
#include "reports/OrmellDE.h"

#include "data/Database.h"
#include "reports/ReportError.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace
{

const QStringList &commandNames()
{
    static const QStringList names{QStringLiteral("CurrentReport"), QStringLiteral("zorReport"),
                                   QStringLiteral("zorFuture")};
    return names;
}

} // namespace

OrmellDE::OrmellDE(const QString &path) : m_path(path)
{
    try {
        m_conn = std::make_unique<SQLite::Database>(Connection::open_readonly(path));
    } catch (const std::exception &e) {
        throw ReportError(QStringLiteral("The report cannot read the database file. %1")
                              .arg(QString::fromUtf8(e.what()))
                              .toStdString());
    }
}

OrmellDE::~OrmellDE() = default;

QStringList OrmellDE::commands()
{
    return commandNames();
}

bool OrmellDE::hasCommand(const QString &command)
{
    // Case is ignored, so "currentreport" passes, and run hands that spelling to read_record
    // unchanged.
    return commandNames().contains(command, Qt::CaseInsensitive);
}

QList<ReportRecord> OrmellDE::run(const QString &command) const
{
    // An unknown name is refused before the connection is touched.
    if (!hasCommand(command))
        throw ReportError(
            QStringLiteral("The report data has no command %1.").arg(command).toStdString());
    try {
        return {ReportRow::read_record(*m_conn, command)};
    } catch (const std::exception &e) {
        throw ReportError(QStringLiteral("The report cannot read its data. %1")
                              .arg(QString::fromUtf8(e.what()))
                              .toStdString());
    }
}
