#include "ui/HelpContext.h"

#include <QHash>

int help_context(const QString &formName, int mode)
{
    static const QHash<QString, int> pages = {
        {QStringLiteral("FRMNEWMN"), 3},      {QStringLiteral("FRMCUR"), 49},
        {QStringLiteral("FRMFUTURE"), 49},    {QStringLiteral("FRMCURSHEET"), 25},
        {QStringLiteral("FRMDCURSHEET"), 27}, {QStringLiteral("FRMCURPIE"), 50},
        {QStringLiteral("FRMZOR"), 17},       {QStringLiteral("FRMZORCONTR"), 45},
        {QStringLiteral("FRMZORSHEET"), 45},  {QStringLiteral("FRMZORSHEET1"), 46},
        {QStringLiteral("FRMZORFUTURE"), 43}, {QStringLiteral("FRMFTABLE"), 18},
        {QStringLiteral("FRMNOW"), 51},       {QStringLiteral("FRMRATE"), 5},
        {QStringLiteral("FRMSALARY"), 15},    {QStringLiteral("FRMTAXSTATUS"), 2},
        {QStringLiteral("FRMSELPLAN"), 22},
    };
    const QString name = formName.trimmed().toUpper();
    if (name == QLatin1String("FRMPOPAMT")) {
        // Health insurance, dependent care, health care spending, other deductions, 403(b),
        // commuter benefit.
        static const int amount[] = {38, 39, 40, 12, 48, 42};
        return mode >= 1 && mode <= 6 ? amount[mode - 1] : 0;
    }
    if (name == QLatin1String("FRMPOPPERC"))
        return mode == 1 ? 10 : 28; // the pension, or a plan percentage
    return pages.value(name, 0);
}

QString help_anchor(int context)
{
    return QStringLiteral("context-%1").arg(context);
}
