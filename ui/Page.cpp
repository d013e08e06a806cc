/*
 * Names each page and gives its designed size from the shared state, with a standard size as
 * fallback.
 */
#include "ui/Page.h"

#include "engine/SharedState.h"
#include "ui/AppContext.h"

Page::Page(AppContext &ctx, const QString &name, QWidget *parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(name);
}

QSize Page::designedTwips() const
{
    // A zero or negative frmwidth counts as unset; the fallback of 11200 twips becomes 747 pixels
    // through px().
    const int width = m_ctx.state.frmwidth > 0 ? m_ctx.state.frmwidth : 11200;
    const int height = m_ctx.state.frmheight > 0 ? m_ctx.state.frmheight : 8400;
    return QSize(width, height);
}
