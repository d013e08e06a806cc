#pragma once

#include <QLatin1String>

// The names of the pages, as the page stack knows them: a page is shown, unloaded or found by
// one of these, so a misspelt name does not compile.
namespace pages
{
inline constexpr QLatin1String frmormell{"frmormell"}; // the splash
inline constexpr QLatin1String frmnewmn{"frmnewmn"};   // the main menu
// The paycheck comparison.
inline constexpr QLatin1String frmcur{"frmcur"};
inline constexpr QLatin1String frmcursheet{"frmcursheet"};
inline constexpr QLatin1String frmcurpie{"frmcurpie"};
inline constexpr QLatin1String frmdcursheet{"frmdcursheet"};
inline constexpr QLatin1String frmdcurpie{"frmdcurpie"};
// The catch-up planner.
inline constexpr QLatin1String frmzor{"frmzor"};
inline constexpr QLatin1String frmzorcontr{"frmzorcontr"};
inline constexpr QLatin1String frmzorsheet{"frmzorsheet"};
inline constexpr QLatin1String frmzorsheet1{"frmzorsheet1"};
// The future value projection.
inline constexpr QLatin1String frmfuture{"frmfuture"};
inline constexpr QLatin1String frmnow{"frmnow"};
inline constexpr QLatin1String frmrate{"frmrate"};
inline constexpr QLatin1String frmdnote{"frmdnote"};
inline constexpr QLatin1String frmftable{"frmftable"};
inline constexpr QLatin1String frmzorfuture{"frmzorfuture"};
inline constexpr QLatin1String frmtotal{"frmtotal"};
} // namespace pages
