#pragma once

#include "ui/Page.h"

#include <functional>

// A stand-in for the first page of a flow in the menu tests: it says what it stands for and
// offers Close, which ends its flow (close_cur, close_zor or close_future) as the real page's
// Close does.
class PlaceholderPage : public Page
{
    Q_OBJECT
  public:
    using CloseFlow = std::function<void(AppContext &)>;

    PlaceholderPage(AppContext &ctx, const QString &name, const QString &what, CloseFlow close,
                    QWidget *parent = nullptr);

    void load() override;

  private:
    CloseFlow m_close;
};
