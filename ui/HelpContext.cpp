#include "ui/HelpContext.h"

#include "ui/PageNames.h"

#include <QHash>
#include <utility>

int help_context(const QString &formName, int mode)
{
    // Pages by their page names, dialogs by their form names; looked up in upper case.
    static const QHash<QString, int> contexts = [] {
        const std::pair<QLatin1String, int> forms[] = {
            {pages::frmnewmn, 3},
            {pages::frmcur, 49},
            {pages::frmfuture, 49},
            {pages::frmcursheet, 25},
            {pages::frmdcursheet, 27},
            {pages::frmcurpie, 50},
            {pages::frmzor, 17},
            {pages::frmzorcontr, 45},
            {pages::frmzorsheet, 45},
            {pages::frmzorsheet1, 46},
            {pages::frmzorfuture, 43},
            {pages::frmftable, 18},
            {pages::frmnow, 51},
            {pages::frmrate, 5},
            {QLatin1String("frmSalary"), 15},
            {QLatin1String("frmtaxstatus"), 2},
            {QLatin1String("frmselPlan"), 22},
        };
        QHash<QString, int> table;
        for (const auto &[form, context] : forms)
            table.insert(QString(form).toUpper(), context);
        return table;
    }();
    const QString name = formName.trimmed().toUpper();
    if (name == QLatin1String("FRMPOPAMT")) {
        // Health insurance, dependent care, health care spending, other deductions, 403(b),
        // commuter benefit.
        static const int amount[] = {38, 39, 40, 12, 48, 42};
        return mode >= 1 && mode <= 6 ? amount[mode - 1] : 0;
    }
    if (name == QLatin1String("FRMPOPPERC"))
        return mode == 1 ? 10 : 28; // the pension, or a plan percentage
    return contexts.value(name, 0);
}

QString help_anchor(int context)
{
    return QStringLiteral("context-%1").arg(context);
}
