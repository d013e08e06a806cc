#pragma once

#include "ui/ControlTable.h"

// One row of a page's or dialog's control table: kind, name (and index within a control array, -1 for
// none), place in twips, caption, the containing frame and the place in the focus order.
inline ControlSpec control_row(ControlKind kind, const QString &name, int index, int left,
                                  int top, int width, int height, const QString &caption = {},
                                  const QString &parent = {}, int tabIndex = -1)
{
    ControlSpec s;
    s.kind = kind;
    s.name = name;
    s.index = index;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.caption = caption;
    s.parent = parent;
    s.tabIndex = tabIndex;
    return s;
}
