/*
 * Supplies the heading and fund lines of each sample portfolio, the resource path of each picture,
 * and the one-time registration of the resource folder that holds those pictures. lines and
 * picture take the same index from 0 to count - 1. init_art must run before any of these paths is
 * loaded. Its function-local static registers the resources once, however often it is called.
 */
#include "projection/Portfolios.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-scope helper, which
// init_art calls.
static void initProjectionResources()
{
    Q_INIT_RESOURCE(projection);
}

namespace portfolios
{

QStringList lines(int index)
{
    // Any index outside 0..3 yields an empty list, so a caller gets no lines at all.
    switch (index) {
    case 0:
        return {"Low Risk/Low Return Portfolio",
                "Equity Funds - 20%",
                "12.5% Stock Index Fund",
                "7.5% International Fund",
                "Fixed Income Funds - 80%",
                "65% Stable Value Fund",
                "15% Bond Fund"};
    case 1:
        return {"Moderately Low Return/Risk Portfolio",
                "Equity Funds - 40%",
                "17.5% Stock Index Fund",
                "7.5% Mid-Cap Fund",
                "10% International Fund",
                "5% Small-Cap Fund",
                "Fixed Income Funds - 60%",
                "45% Stable Value Fund",
                "15% Bond Fund"};
    case 2:
        return {"Moderately High Return/Risk Portfolio",
                "Equity Funds - 60%",
                "30% Stock Index Fund",
                "7.5% Mid-Cap Fund",
                "15% International Fund",
                "7.5% Small-Cap Fund",
                "Fixed Income Funds - 40%",
                "25% Stable Value Fund",
                "15% Bond Fund"};
    case 3:
        return {"High Return/High Risk Portfolio",
                "Equity Funds - 80%",
                "40% Stock Index Fund",
                "10% Mid-Cap Fund",
                "20% International Fund",
                "10% Small-Cap Fund",
                "Fixed Income Funds - 20%",
                "10% Stable Value Fund",
                "10% Bond Fund"};
    default:
        return {};
    }
}

QString picture(int index)
{
    // Index 2 gives ":/projection/art/portfolio2.png"; the index is not checked against count.
    return QStringLiteral(":/projection/art/portfolio%1.png").arg(index);
}

QString art(const char *name)
{
    return QStringLiteral(":/projection/art/%1.png").arg(QLatin1String(name));
}

void init_art()
{
    // The lambda runs only on the first call, under C++ thread-safe static initialisation; later
    // calls just read done.
    static const bool done = [] {
        initProjectionResources();
        return true;
    }();
    (void)done;
}

} // namespace portfolios
