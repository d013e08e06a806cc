#pragma once

#include "ui/Page.h"

class HoverFilter;

// What both comparison worksheets share: their labels, filled once per load by the worksheet
// builder; the hover notes of the income tax and the flexible spending amounts; and the
// buttons View Chart, Print, Help, Previous and Close.
class WorksheetPage : public Page
{
    Q_OBJECT
  public:
    WorksheetPage(AppContext &ctx, const QString &name, bool catchUp);

    // Hover notes: get_dtax(1) shows the projected column's tax lines, any other index the
    // current column's; get_flex shows the flexible-spending lines; lose_dtax hides all nine.
    void get_dtax(int ntax);
    void get_flex();
    void lose_dtax();

    // The chart page of this worksheet.
    QString chartPage() const;

  protected:
    // The builder's run: the pay engine, then every value label.
    void fillWorksheet();

  private:
    void connectButtons();
    void showNotes(const QString &name, bool shown);

    bool m_catchUp;
    HoverFilter *m_hover = nullptr;
};
