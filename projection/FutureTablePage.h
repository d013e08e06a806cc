#pragma once

#include "ui/Page.h"

// The future value table page frmftable as far as this version goes: it tells how many years
// the rebuilt projection holds, and offers Previous (back to the rates) and Close.
class FutureTablePage : public Page
{
    Q_OBJECT
  public:
    explicit FutureTablePage(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;
};
