#pragma once

#include "engine/PageUpdate.h"

#include <QString>

struct SharedState;
class Page;

// The paycheck comparison worksheet: the captions of both worksheet pages (frmcursheet, and
// frmdcursheet with the catch-up row) from the pay engine's results in the shared state.
// Column amounts read "$###,###,##0.00", percentages "(5.5%)"; index 0 of a label array is the
// current column (right), index 1 the projected one (left).

// The row titles and words the worksheet uses, set before the pay engine runs.
void set_worksheet_words(SharedState &state, bool catchUp);

// Every caption and visibility the worksheet builder writes, from the engine's results.
// `catchUp` selects the page with the catch-up rows (frmdcursheet).
PageUpdate worksheet_captions(const SharedState &state, bool catchUp);

// The Roth 401(k) and Roth 457 rows of both sections, from the plan code.
void add_roth(PageUpdate &out, const SharedState &state);

// The catch-up rows: `amount` is the formatted catch-up amount per pay period, `title` the
// row title.
void add_zorrow(PageUpdate &out, const SharedState &state, const QString &amount,
                const QString &title);

// Runs the pay engine for the page (the catch-up variant on frmdcursheet) and writes every
// value label of it. Called once by each worksheet page's load. When a tax table lacks a row
// the run needs, throws (DatabaseError, naming the file, table, jurisdiction and status) and
// writes nothing: the page is not shown with taxes that would be wrong.
void fill_worksheet(Page &page);
