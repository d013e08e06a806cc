#pragma once

#include <QStringList>

// The four sample investment allocation portfolios that the rates page pictures and explains:
// 0 low risk, 1 moderately low, 2 moderately high, 3 high risk. Each is a list of lines:
// the heading, the equity group and its funds, the fixed income group and its funds.
namespace portfolios
{

constexpr int count = 4;

QStringList lines(int index);

// The resource path of a portfolio's picture, and of the rates page's other pictures.
QString picture(int index);
QString art(const char *name); // "prev", "next", "note"

// Registers the pictures of this folder (a static library's resources need it once).
void init_art();

} // namespace portfolios
