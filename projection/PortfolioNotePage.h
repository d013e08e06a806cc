#pragma once

#include "ui/Page.h"

// The note page frmdnote: the four sample portfolios side by side, over the rates page until
// OK closes it.
class PortfolioNotePage : public Page
{
    Q_OBJECT
  public:
    explicit PortfolioNotePage(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;
    // OK: the page closes, which uncovers the rates page.
    void cmdnoteok_Click();
};
