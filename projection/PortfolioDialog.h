#pragma once

#include <QDialog>

struct SharedState;

// The portfolio dialog frmPortfolios: the allocation of the sample portfolio `portindex`, placed
// over the picture at porttop/portleft of the rates page (twips within the page, shifted by the
// frame's place on the screen). OK closes it.
class PortfolioDialog : public QDialog
{
    Q_OBJECT
  public:
    static constexpr int kWidth = 4020; // client area, twips
    static constexpr int kHeight = 3570;

    explicit PortfolioDialog(const SharedState &state, QWidget *parent = nullptr);

    // The screen place the load gives the dialog, in twips.
    QPointF placeTwips() const;
    // OK closes the dialog.
    void cmdpok_Click();
    // The width the whole title needs beside a window manager's buttons, in pixels.
    int titleRoom() const;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    const SharedState &m_state;
};
