#include "projection/tests/ProjectionFixture.h"

#include "charts/BarChart.h"
#include "engine/Numbers.h"
#include "projection/FtablePage.h"

namespace
{

const QString kTable = QStringLiteral("frmftable");

using FtablePageTest = ProjectionFixture;

TEST_F(FtablePageTest, LoadShowsTheLastYearAtTheFirstChosenRate)
{
    writeFuture(kYears);
    open(kTable);
    shoot(kTable, "frmftable.png");
    EXPECT_EQ(text(kTable, "cmbyear"), "10");
    EXPECT_EQ(text(kTable, "CmbRt"), " 5%");
}

} // namespace
