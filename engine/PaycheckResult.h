#pragma once

#include <QString>
#include <array>
#include <optional>

// A tax table row a paycheck needs and the reference tables lack.
struct MissingTaxRow {
    QString table; // "exempt" (no row for the jurisdiction and status) or "taxes" (no bracket)
    QString id;    // "FED", "QV" or "QVL"
    QString filestatus;
    double income = 0; // taxes: the annual taxable income no bracket holds
};

// What the pay engine hands back to the comparison worksheet that ran it; the computed values
// themselves are in the shared state and the report row.
struct PaycheckResult {
    // Captions of the worksheet's tax labels, index 0 federal, 1 state, 2 city:
    // lbltax0 the current column, lbltax1 the desired (or catch-up) column.
    std::array<QString, 3> lbltax0;
    std::array<QString, 3> lbltax1;
    // Set when the overdraw check dropped the other deductions: the new text of the paycheck
    // entry page's box `txtother` ("0.00").
    std::optional<QString> txtother;
    // Set when the amounts were too large for every figure to be a finite number: the message
    // was shown, every computed figure is 0 and nothing else of the run was written.
    bool tooLarge = false;
    // Set when a lookup found no row: no figure of the run could be right, so the run left
    // nothing behind (the shared state and the report row are as they were before it) and
    // showed no message; the worksheet must not be shown, and says why.
    std::optional<MissingTaxRow> missingTaxRow;
};
