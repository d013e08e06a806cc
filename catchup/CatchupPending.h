#pragma once

#include "ui/Page.h"

// A page of the catch-up flow that this version does not have yet: it says so and offers Close,
// which ends the catch-up flow as the real page's Close does.
class CatchupPending : public Page
{
    Q_OBJECT
  public:
    CatchupPending(AppContext &ctx, const QString &name, QWidget *parent = nullptr);

    void load() override;
};
