#pragma once

#include <QString>

// The help topic of a page or dialog: its context number, by the form's name (any case) and,
// for the amount and percentage pop-ups, by their mode. 0 for a form without a topic of its own.
int help_context(const QString &formName, int mode);

// The anchor of a context's topic in the help file ("context-49").
QString help_anchor(int context);
