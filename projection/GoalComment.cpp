#include "projection/GoalComment.h"

#include "data/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

QString goal_comment(Database &db)
{
    try {
        SQLite::Statement q(db.sql(), "SELECT comment FROM goalflag ORDER BY rowid LIMIT 1");
        if (q.executeStep() && !q.getColumn(0).isNull())
            return QString::fromStdString(q.getColumn(0).getString());
    } catch (const std::exception &) {
        // No open file, or no such row: the caption shows the amount alone.
    }
    return QString();
}
