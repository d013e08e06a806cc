/*
 * Builds the captions and visibilities of the paycheck comparison worksheet from the pay engine's
 * results in SharedState, and writes them on a worksheet page. fill_worksheet sets the worksheet
 * words, runs calc_paycheck, and throws if a tax row is missing. It then collects every label text
 * from worksheet_captions, which also calls add_zorrow and add_roth, adds the tax hover notes and
 * applies the whole PageUpdate at once. The order matters: later code matches the plan titles set
 * by set_worksheet_words by substring and tests the empty title for emptiness. Every label name
 * and index must match a place laid out by worksheet_controls.
 */
#include "comparison/WorksheetBuilder.h"

#include "data/Database.h"
#include "engine/Deductions.h"
#include "engine/GrossPay.h"
#include "engine/NetPay.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/PlanKinds.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Page.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"

#include <QStringList>
#include <QtDebug>
#include <cmath>

namespace
{

// Every amount of the worksheet is money: "$#,##0.00".
QString column(double v)
{
    // Column amounts pass through here; the difference, zero and flex-note amounts call num::money
    // directly, so a format change here does not reach them.
    return num::money(v);
}

QString percent(double rate)
{
    // No scaling is done, so the rate must already be a percentage: 5.5 gives "(5.5%)", while
    // 0.055 would read "(0.1%)".
    return QStringLiteral("(") + num::format(rate, QStringLiteral("#0.0")) + QStringLiteral("%)");
}

// A difference is taken between the values as the worksheet shows them (amounts in cents,
// percentages to one decimal), so that it always agrees with the two columns beside it.
double shownDifference(double a, double b, int decimals)
{
    // Example: projected 100.004 and current 99.996 both show as $100.00. Rounding first gives a
    // difference of $0.00, not the $0.01 that the raw 0.008 would round to. The absolute value
    // leaves the direction to word().
    return std::fabs(num::round_to(a, decimals) - num::round_to(b, decimals));
}

QString diffAmount(double a, double b)
{
    // Amounts compare to the cent, like the columns beside them.
    return num::money(shownDifference(a, b, 2));
}

// Percentages compare to one decimal, matching percent(): 6.0 and 5.5 give "(0.5%)".
QString diffPercent(double a, double b)
{
    return QStringLiteral("(") + num::format(shownDifference(a, b, 1), QStringLiteral("##0.0")) +
           QStringLiteral("%)");
}

// "increased" when the projected value is above the current one, else "decreased" (also when
// they are equal).
QString word(const SharedState &s, double projected, double current)
{
    // The words are read from the state, so they are whatever set_worksheet_words stored there.
    return projected - current > 0 ? s.incword : s.decword;
}

// A worksheet whose taxes cannot be looked up: the tables are read once, at the start, so
// trying again meets the same gap until the file is mended and the program started again.
class WorksheetRefused : public DatabaseError, public RetryCannotHelp
{
  public:
    using DatabaseError::DatabaseError;
};

// The lookup's own words, then which row of which file it missed.
[[noreturn]] void refuseWorksheet(const QString &file, const MissingTaxRow &missing)
{
    // The taxes table is the bracket lookup and reports the taxable income it could not place; any
    // other table is treated as the exempt table, whose message has no income.
    const bool bracket = missing.table == QLatin1String("taxes");
    const QString lookup = bracket ? QStringLiteral("Couldn't find out the EXEMPTION TABLE")
                                   : QStringLiteral("Couldn 't find out the EXEMPTION TABLE");
    const QString row =
        bracket ? QStringLiteral("no bracket for %1 %2 in table taxes that holds the taxable "
                                 "income %3")
                      .arg(missing.id, missing.filestatus, num::money(missing.income))
                : QStringLiteral("no row for %1 %2 in table exempt")
                      .arg(missing.id, missing.filestatus);
    // The message leads with the lookup text, then names the database file and the missing row, so
    // one line tells the user where to look.
    throw WorksheetRefused(utf8(QStringLiteral("%1: the database file %2 has %3. The paycheck "
                                               "comparison is not shown, as its taxes would be "
                                               "wrong.")
                                    .arg(lookup, file, row)));
}

// The texts of one pre-tax row of the upper section.
struct PlanRow {
    // An empty title marks a padding row, whose amounts worksheet_captions hides.
    QString title;
    // Texts arrive already formatted; the 403(b) row leaves both rate texts empty and repeats one
    // amount in both columns.
    QString projected, projectedRate;
    QString current, currentRate;
};

} // namespace

// Later code searches these titles for "457", "401" and "403" to pick the difference lines and to
// drop the 403(b) from the lower section, so a renamed title must keep those digits. The fourth
// title is empty on the plain page. notitle is cleared so that padding rows read as empty and are
// hidden.
void set_worksheet_words(SharedState &state, bool catchUp)
{
    state.incword = QStringLiteral("increased");
    state.decword = QStringLiteral("decreased");
    state.qchar = QStringLiteral("\"");
    state.plantitle[0] = QStringLiteral(" Pretax 457 ");
    state.plantitle[1] = QStringLiteral(" Pretax 401(k)");
    state.plantitle[2] = QStringLiteral(" 403(b)");
    state.plantitle[3] = catchUp ? QStringLiteral(" ZOR for 457 Plan") : QString();
    state.notitle.clear();
}

// Fills both places of the catch-up row, index 0 upper and 1 lower, with the same amount as
// projected and $0.00 as current. The difference word appears only for a positive per-period
// amount, while the amount is always written: a zorperamt of 0 shows an empty word beside $0.00.
void add_zorrow(PageUpdate &out, const SharedState &state, const QString &amount,
                const QString &title)
{
    out.set(QStringLiteral("lblzor"), title);
    out.set(QStringLiteral("lblzord"), 0, amount);
    out.set(QStringLiteral("lblzord"), 1, amount);
    const QString none = num::money(0);
    out.set(QStringLiteral("lblzorc"), 0, none);
    out.set(QStringLiteral("lblzorc"), 1, none);
    out.set(QStringLiteral("lblzornote"), title);
    out.set(QStringLiteral("lblinczor"), state.zorperamt > 0 ? state.incword : QString());
    out.set(QStringLiteral("lblinczoramt"), num::money(state.zorperamt));
}

void add_roth(PageUpdate &out, const SharedState &state)
{
    // amt1 and rate1 feed the projected column, amt and rate the current one.
    struct RothPlan {
        int position;       // place in the plan code, from 1
        QString stem;       // label name stem: lblroth, lblroth457
        QString upperTitle; // upper-section title
        QString lowerTitle; // lower-section title
        double amt1, amt, rate1, rate;
    };
    const RothPlan plans[] = {
        {3, QStringLiteral("lblroth"), QStringLiteral(" Roth 401(k): "),
         QStringLiteral(" Roth 401(k)"), state.wkrothamt1, state.wkrothamt, state.rothrate1,
         state.rothrate},
        {5, QStringLiteral("lblroth457"), QStringLiteral(" Roth 457: "),
         QStringLiteral(" Roth 457"), state.wkroth457amt1, state.wkroth457amt, state.roth457rate1,
         state.roth457rate},
    };
    for (const RothPlan &p : plans) {
        // An unselected plan gets empty texts in both sections, so no figures are left over from
        // the layout's captions.
        const bool selected = plan_selected(state, p.position);
        const QString projected = selected ? column(p.amt1) : QString();
        const QString projectedRate = selected ? percent(p.rate1) : QString();
        const QString current = selected ? column(p.amt) : QString();
        const QString currentRate = selected ? percent(p.rate) : QString();
        const QString stem = p.stem;
        // lblroth457 -> lblincroth457, lblroth -> lblincroth
        const QString inc = QStringLiteral("lblinc") + stem.mid(3);

        out.set(stem, selected ? p.upperTitle : QString());
        out.set(stem + QStringLiteral("note"), 0, selected ? p.lowerTitle : QString());
        out.set(stem + QStringLiteral("note"), 1, QString());
        for (int i = 0; i < 2; ++i) {
            // Index 0 is the upper-section label and 1 the lower one, as worksheet_controls places
            // them.
            out.set(stem + QStringLiteral("d"), i, projected);
            out.set(stem + QStringLiteral("drate"), i, projectedRate);
            out.set(stem + QStringLiteral("c"), i, current);
            out.set(stem + QStringLiteral("crate"), i, currentRate);
            // The word compares the rates, not the amounts, while the difference line shows both.
            out.set(inc, i, selected ? word(state, p.rate1, p.rate) : QString());
        }
        out.set(inc + QStringLiteral("amt"), selected ? diffAmount(p.amt1, p.amt) : QString());
        out.set(inc + QStringLiteral("rate"), selected ? diffPercent(p.rate1, p.rate) : QString());
        // Only the upper amounts are hidden; the lower ones stay visible with empty text.
        out.show(stem + QStringLiteral("d"), 0, selected);
        out.show(stem + QStringLiteral("c"), 0, selected);
    }
}

// Reads the state without changing it, so the captions can be built and checked without a page;
// fill_worksheet adds the tax hover notes afterwards.
PageUpdate worksheet_captions(const SharedState &s, bool catchUp)
{
    PageUpdate out;

    // Catch-up rows (the catch-up page only).
    if (catchUp) add_zorrow(out, s, column(s.zorperamt), s.plantitle[3]);

    out.set(QStringLiteral("lblnewtitle"),
            get_payfreq(s) + QStringLiteral(" Paycheck Comparison Worksheet"));

    // The same gross, pension, commute and flex amounts fill both columns.
    const double perPeriod = gross_per_period(s);
    for (int i = 0; i < 2; ++i) {
        out.set(QStringLiteral("lblnewitem"), i, column(perPeriod));
        out.set(QStringLiteral("lblpension"), i, column(s.pension));
        out.set(QStringLiteral("lblcommute"), i, column(s.commute));
        out.set(QStringLiteral("lblflex"), i, column(s.flexamt));
    }

    // The pre-tax rows of the upper section, in plan order; the Roth plans have rows of their own.
    const PlanRow row457{s.plantitle[0], column(s.wkvelamt1), percent(s.velrate1),
                         column(s.wkvelamt), percent(s.velrate)};
    const PlanRow row401k{s.plantitle[1], column(s.wkamt401k1), percent(s.rate401k1),
                          column(s.wkamt401k), percent(s.rate401k)};
    const PlanRow row403b{s.plantitle[2], column(s.amt403b), QString(), column(s.amt403b),
                          QString()};
    // Selected plans fill rows A, B and C in plan-code order 1, 2, 4, then empty-titled rows pad
    // the list to three. Example: only 401(k) and 403(b) selected gives A = 401(k), B = 403(b) and
    // C = padding.
    QList<PlanRow> rows;
    if (plan_selected(s, 1)) rows << row457;
    if (plan_selected(s, 2)) rows << row401k;
    if (plan_selected(s, 4)) rows << row403b;
    while (rows.size() < 3)
        rows << PlanRow{s.notitle, {}, {}, {}, {}};

    // Row A, B, C: title label index, amount label index; C has no percentages.
    const int titleIndex[3] = {0, 1, 6};
    const int amountIndex[3] = {0, 1, 4};
    for (int r = 0; r < 3; ++r) {
        const PlanRow &row = rows[r];
        out.set(QStringLiteral("lblplan"), titleIndex[r], row.title);
        out.set(QStringLiteral("lblveld"), amountIndex[r], row.projected);
        out.set(QStringLiteral("lblvelc"), amountIndex[r], row.current);
        if (r < 2) {
            out.set(QStringLiteral("lblveldrate"), amountIndex[r], row.projectedRate);
            out.set(QStringLiteral("lblvelcrate"), amountIndex[r], row.currentRate);
        }
        // With notitle cleared, padding rows have an empty title and their amounts are hidden.
        const bool shown = !row.title.isEmpty();
        out.show(QStringLiteral("lblveld"), amountIndex[r], shown);
        out.show(QStringLiteral("lblvelc"), amountIndex[r], shown);
    }
    // The second title lines of the two lower pre-tax rows stay empty.
    out.set(QStringLiteral("lblplan"), 4, s.notitle);
    out.set(QStringLiteral("lblplan"), 5, s.notitle);

    // Lower rows 2 and 3 repeat rows A and B; the 403(b) plan has one amount for both columns
    // and no line there.
    for (int r = 0; r < 2; ++r) {
        const int lower = r + 2;
        // A 403(b) in row A or B has no rates, so a blank row takes its place in the lower
        // section.
        const bool repeat = !rows[r].title.contains(QLatin1String("403"));
        const PlanRow &row = repeat ? rows[r] : PlanRow{s.notitle, {}, {}, {}, {}};
        out.set(QStringLiteral("lblplan"), lower, row.title);
        out.set(QStringLiteral("lblveld"), lower, row.projected);
        out.set(QStringLiteral("lblvelc"), lower, row.current);
        out.set(QStringLiteral("lblveldrate"), lower, row.projectedRate);
        out.set(QStringLiteral("lblvelcrate"), lower, row.currentRate);
    }

    // Difference lines of the lower rows.
    auto difference = [&](int line, double rate1, double rate, double amt1, double amt) {
        const QString stem = QStringLiteral("lblincr%1").arg(line);
        out.set(stem, 0, word(s, rate1, rate));
        out.set(stem, 1, word(s, rate1, rate));
        out.set(QStringLiteral("lblincramt"), line, diffAmount(amt1, amt));
        out.set(QStringLiteral("lblincrate"), line, diffPercent(rate1, rate));
    };
    auto blank = [&](int line) {
        const QString stem = QStringLiteral("lblincr%1").arg(line);
        out.set(stem, 0, QString());
        out.set(stem, 1, QString());
        out.set(QStringLiteral("lblincramt"), line, QString());
        out.set(QStringLiteral("lblincrate"), line, QString());
    };
    const QString titleA = rows[0].title, titleB = rows[1].title;
    if (titleA.contains(QLatin1String("457")))
        difference(0, s.velrate1, s.velrate, s.wkvelamt1, s.wkvelamt);
    else if (titleA.contains(QLatin1String("401")))
        difference(0, s.rate401k1, s.rate401k, s.wkamt401k1, s.wkamt401k);
    else
        blank(0);
    if (titleB.contains(QLatin1String("401")))
        difference(1, s.rate401k1, s.rate401k, s.wkamt401k1, s.wkamt401k);
    else
        blank(1);

    add_roth(out, s);

    // Taxable pay, taxes, FICA and Medicare, other deductions, net pay.
    out.set(QStringLiteral("lblnewgross"), column(s.newgross));
    out.set(QStringLiteral("lbladjgross"), column(s.adjgross));
    // Index 0 holds the current figure and 1 the projected one, so oldtax goes to 0 and newtax to
    // 1.
    out.set(QStringLiteral("lbltax"), 0, column(s.oldtax));
    out.set(QStringLiteral("lbltax"), 1, column(s.newtax));
    out.set(QStringLiteral("lblficamed"), 0, column(s.fica_med));
    out.set(QStringLiteral("lblficamed"), 1, column(s.newfica));
    // Other deductions are the same in both columns.
    out.set(QStringLiteral("lblpost"), 0, column(s.other));
    out.set(QStringLiteral("lblpost"), 1, column(s.other));
    // Indexes 0 and 1 are the upper net pay row, 2 and 3 the lower one.
    out.set(QStringLiteral("lblnet"), 0, column(s.oldnet));
    out.set(QStringLiteral("lblnet"), 2, column(s.oldnet));
    out.set(QStringLiteral("lblnet"), 1, column(s.newnet));
    out.set(QStringLiteral("lblnet"), 3, column(s.newnet));
    // Net pay has no rate, so its word compares the amounts themselves.
    out.set(QStringLiteral("lblnetdif"), word(s, s.newnet, s.oldnet));
    out.set(QStringLiteral("lblnetdifamt"), diffAmount(s.newnet, s.oldnet));

    // FICA marks: a column that withholds Medicare alone is starred, and the note explains it.
    const bool current = medicare_only(s, false);
    const bool desired = medicare_only(s, true);
    const QString star = QStringLiteral("*");
    out.set(QStringLiteral("lblficamed"), 2, current ? star : QString());
    out.set(QStringLiteral("lblficamed"), 4, desired ? star : QString());
    // The note shows when either column is starred.
    out.set(QStringLiteral("lblficamed"), 3, current || desired ? star + s.ficamsg : QString());

    // Flexible-spending notes, the captions padded to 50 characters so the amounts line up.
    const QString flexCaptions[3] = {
        QStringLiteral(" Health Insurance Premium:"),
        QStringLiteral(" DOVRA (Dependent Care Assistance Program):"),
        QStringLiteral(" HCFSA (Health Care Flexible Spending Account):"),
    };
    const double flexAmounts[3] = {s.health, s.dovra, s.hcfsa};
    // The flex notes use Courier New in the layout, so the padded captions line up. A caption
    // longer than 50 characters is not cut; it pushes its amount further right.
    for (int i = 0; i < 3; ++i)
        out.set(QStringLiteral("lblflex0"), i,
                flexCaptions[i].leftJustified(50, QLatin1Char(' ')) + num::money(flexAmounts[i]));
    return out;
}

void fill_worksheet(Page &page)
{
    AppContext &ctx = page.ctx();
    // The catch-up page is told apart by its name, ignoring case; every other page gets the plain
    // worksheet.
    const bool catchUp = page_name(&page).compare(pages::frmdcursheet, Qt::CaseInsensitive) == 0;
    // Must come before calc_paycheck and worksheet_captions, which read these words and titles
    // from the state.
    set_worksheet_words(ctx.state, catchUp);
    const PaycheckResult result =
        calc_paycheck(ctx.state, ctx.messages, ctx.db.ref(), ctx.db.report(), catchUp);
    // Throwing here, before anything is applied, leaves the page unwritten.
    if (result.missingTaxRow) refuseWorksheet(ctx.db.path(), *result.missingTaxRow);
    // After an overdrawn paycheck the other deductions were dropped: the entry page's box
    // shows it.
    if (result.txtother)
        if (Page *entry = ctx.pages.page(pages::frmcur))
            set_text(entry, QStringLiteral("txtother"), *result.txtother);

    // The tax hover notes come from the engine result, not the state, so they are added to the
    // captions here.
    PageUpdate captions = worksheet_captions(ctx.state, catchUp);
    for (int j = 0; j < 3; ++j) {
        captions.set(QStringLiteral("lbltax0"), j, result.lbltax0[j]);
        captions.set(QStringLiteral("lbltax1"), j, result.lbltax1[j]);
    }
    // A missing label is only logged, so a page without some labels still shows the rest.
    const QStringList missing = apply_update(&page, captions);
    if (!missing.isEmpty())
        qWarning() << page.objectName() << "lacks the worksheet labels" << missing;
}
