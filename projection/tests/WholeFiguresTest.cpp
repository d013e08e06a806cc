#include "engine/tests/LargestFigures.h"
#include "projection/tests/ProjectionFixture.h"

#include "engine/Numbers.h"
#include "projection/ProjectionRebuild.h"

#include <QFontMetrics>

// The largest figures the projection can reach (the youngest user, the longest horizon, the
// highest rate, the largest balance and deferrals) show whole in every field of the three
// result pages: never cut at a field's edge, never in exponent form.

namespace
{

const QString kTable = QStringLiteral("frmftable");
const QString kZor = QStringLiteral("frmzorfuture");
const QString kTotal = QStringLiteral("frmtotal");

class WholeFiguresTest : public ProjectionFixture
{
  protected:
    // The highest rate the rate table may hold, the lowest, and two with decimals.
    QString rateRows() const override
    {
        return QStringLiteral("('15', 1, ''), ('-10', 2, ''), ('-9.75', 3, ''), ('12.5', 4, '')");
    }

    void SetUp() override
    {
        ProjectionFixture::SetUp();
        SharedState &s = app->state;
        const QDate today = app->clock.today();
        most = largest::largest(s, today);
        s.nperiods = most.nperiods;
        s.birthdate = today.addDays(-1);
        s.curage = 0;
        s.retireage = 100;
        s.selplan = QStringLiteral("11111");
        s.selvel = s.sel401k = s.selroth = s.selroth457 = 1;
        s.nowvelamt = s.now401kamt = most.deferral / 2;
        s.nowrothamt = s.nowroth457amt = 0;
        s.nowtotamt = most.deferral;
        s.curbal = projection::kMaxBalance;

        // The tables as the rates page builds them, from the rates of table rate.
        rebuild_projection(app->ctx, {true, true, true, true});
        const QList<FutureRow> future = app->db.projection().future_rows();
        ASSERT_EQ(future.size(), 100);

        // The catch-up value can never come near the whole account: the rows hold the whole
        // account's value, more than any catch-up schedule reaches, so the catch-up fields are
        // tried with figures as wide as the total.
        QList<CatchupFutureRow> zor;
        for (const FutureRow &f : future) {
            CatchupFutureRow row;
            row.years = f.years;
            for (int k = 0; k < RateRow::kCount; ++k)
                row.rt[k] = *f.rt[k] + *f.rt_c[k];
            row.yearamt = most.contributed;
            zor << row;
        }
        app->db.projection().rebuild_tables(future, zor);
        markCatchUp();
    }

    struct Field {
        const char *name;
        int index; // -1: not in an array
    };

    // Every field of a result page that shows a projected figure, a year or a rate.
    static QList<Field> fields(const QString &page)
    {
        if (page == kTable)
            return {
                {"lblavgamt", 0}, {"lblavgamt", 1},  {"payval", -1},     {"lblcontrdif", -1},
                {"fcont", -1},    {"lblcuramt", -1}, {"lblsavedif", -1}, {"fsave", -1},
                {"fvalue", -1},   {"age", -1},       {"lblcontr", 0},    {"lblcontr", 1},
                {"lblcontr", 2},  {"lblexist", 1},   {"lblexist", 2},    {"cmbyear", -1},
                {"CmbRt", -1},
            };
        if (page == kZor)
            return {
                {"zorval", -1}, {"lblzor", 3}, {"zorfvalue", -1}, {"age", -1},   {"lblzor", 0},
                {"lblzor", 1},  {"lblzor", 2}, {"cmbyear", -1},   {"CmbRt", -1},
            };
        if (page == kTotal)
            return {
                {"payval", -1},     {"fcont", -1},     {"lblcuramt", -1}, {"fsave", -1},
                {"zorval", -1},     {"zorfvalue", -1}, {"fvalue", -1},    {"age", -1},
                {"lblcontr", 0},    {"lblcontr", 1},   {"lblexist", 1},   {"lblzorcontr", 0},
                {"lblzorcontr", 1}, {"cmbyear", -1},   {"CmbRt", -1},
            };
        return {};
    }

    // The room a field gives its text, and the text.
    static std::pair<int, QString> roomAndText(QWidget *w)
    {
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QLineEdit *edit = combo->lineEdit();
            const QMargins m = edit->textMargins();
            // A line edit keeps a few pixels on each side of its text.
            return {edit->contentsRect().width() - m.left() - m.right() - 4, combo->currentText()};
        }
        auto *label = qobject_cast<QLabel *>(w);
        EXPECT_NE(label, nullptr) << w->objectName().toStdString();
        if (!label) return {0, {}};
        return {label->contentsRect().width() - 2 * label->margin(), label->text()};
    }

    void expectWhole(const QString &page)
    {
        const QList<Field> shown = fields(page);
        ASSERT_FALSE(shown.isEmpty()) << page.toStdString();
        for (const Field &f : shown) {
            QWidget *w = control(page, QString::fromLatin1(f.name), f.index);
            const auto [room, text] = roomAndText(w);
            const std::string where = page.toStdString() + " " + f.name + "(" +
                                      std::to_string(f.index) + ") \"" + text.toStdString() + "\"";
            EXPECT_FALSE(text.isEmpty()) << where;
            EXPECT_FALSE(text.contains(u'e') && text.contains(u'+')) << where;
            EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), room) << where;
        }
    }

    largest::Figures most;
};

TEST_F(WholeFiguresTest, LargestFiguresShowWholeInEveryField)
{
    // Over a century at the highest rate the balance alone grows to tens of trillions.
    EXPECT_GT(most.total, 3e13);
    EXPECT_EQ(most.years, 100);

    open(kTable);
    choose(kTable, "cmbyear", "100");
    choose(kTable, "CmbRt", " 15%");
    const double total = num::round_to(most.total, 2);
    EXPECT_EQ(text(kTable, "fvalue"), num::money(total));
    EXPECT_EQ(text(kTable, "age"), "100");
    expectWhole(kTable);
    shoot(kTable, "frmftable-largest.png");
    // The lowest rate: the growths are losses.
    choose(kTable, "CmbRt", "-10%");
    EXPECT_TRUE(text(kTable, "lblsavedif").startsWith(u'-'));
    expectWhole(kTable);
    // The widest rate entry, in its box and in the captions.
    choose(kTable, "CmbRt", "-9.75%");
    expectWhole(kTable);

    open(kZor);
    choose(kZor, "cmbyear", "100");
    choose(kZor, "CmbRt", "15%");
    EXPECT_EQ(text(kZor, "zorfvalue"), num::money(total));
    expectWhole(kZor);
    shoot(kZor, "frmzorfuture-largest.png");

    open(kTotal);
    choose(kTotal, "cmbyear", "100");
    choose(kTotal, "CmbRt", "15%");
    expectWhole(kTotal);
    shoot(kTotal, "frmtotal-largest.png");
}

} // namespace
