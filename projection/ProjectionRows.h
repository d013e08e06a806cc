#pragma once

#include "engine/ProjectionTables.h"

#include <QList>

class Database;

// The projection tables as the result pages read them, rows in the order written (row k is
// year k). A table that cannot be read throws DatabaseError.
QList<projection::FutureRow> read_future_rows(Database &db);
QList<projection::ZorFutureRow> read_zorfuture_rows(Database &db);
