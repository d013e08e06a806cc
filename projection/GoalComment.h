#pragma once

#include <QString>

class Database;

// The caption of the goal box as the installation words it (the first row of the maximums
// table), with a capital "X" where the annual maximum goes. Empty when the file cannot give it.
QString goal_comment(Database &db);
