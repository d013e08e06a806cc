#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct SharedState;

// The paycheck comparison chart (frmcurpie, and frmdcurpie with the catch-up column): what the
// chart page shows, from the pay engine's results in the shared state.
struct PayChart {
    QString title;            // lblbartitle
    QString gross;            // txtgross: "Gross Income: $2,000.00"
    QList<QVariantList> grid; // rows current, desired: the row label, then one value per series
    QStringList legend;       // series names, in grid column order
    QList<QColor> colours;    // series colours, in the same order
    QString planName;         // the plans charted, as the note names them
    QString rowText[2];       // txtlabel 0 (under the current bars) and 1 (desired)
    QString mark;             // txtmark: the plan note
    QString mark1;            // txtmark1: the catch-up note (catch-up chart only)
};

// The plan name of the note and the two row texts for the plan code (457, pre-tax 401(k),
// Roth 401(k), 403(b), Roth 457); the 403(b) plan changes nothing here. Row 0 uses the current
// percentages, row 1 the desired ones: "457 - 5.0%; Pretax 401k - 3.0%".
struct PlanTexts {
    QString planName;
    QString row[2];
};
PlanTexts plan_texts(const SharedState &state);

// Fills the chart from the shared state and keeps the deferral totals it charts in
// state.totdefer and state.totdefer1. `catchUp` selects the chart with the catch-up column.
PayChart set_paychart(SharedState &state, bool catchUp);
