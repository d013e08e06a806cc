#include "projection/GoalComment.h"

#include "data/Database.h"

QString goal_comment(Database &db)
{
    // The reference tables are read when the file opens; without them the caption shows the
    // amount alone.
    if (!db.ref().loaded()) return QString();
    const QList<GoalRow> goals = db.ref().goals();
    return goals.isEmpty() ? QString() : goals.first().comment;
}
