#pragma once

#include "ui/Page.h"

#include <QColor>

class QLabel;

// The main menu frmnewmn: the hub of the program. Its option rows start the flows (the
// introduction opens the help), moving the pointer over an option highlights it and shows its
// description, and Exit ends the run.
class MenuPage : public Page
{
    Q_OBJECT
  public:
    // Options by index; 1 exists but is hidden and disabled.
    static constexpr int kIntroduction = 0;
    static constexpr int kProspective = 1;
    static constexpr int kPaycheck = 2;
    static constexpr int kFuture = 3;
    static constexpr int kZor = 4;
    static constexpr int kOptionCount = 5;

    explicit MenuPage(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    // Acts on the chosen option: sets the state the flow starts from and shows its first page.
    void whichnew(int index);
    // Highlights one option and shows its description; the others go back to normal.
    void hitcolor(int index);
    // Every option back to normal, no description shown.
    void losecolor();
    static QColor hitRGB() { return QColor(128, 64, 64); }
    static QColor loseRGB() { return QColor(0, 64, 64); }

    // The description of an option ("" for one without).
    static QString description(int index);

  private:
    // The page object is made once for the run: no option highlighted, no description.
    void Form_Initialize() { losecolor(); }
    // A click on an option's label or its row: whichnew, and the introduction opens the help.
    void lblnet_Click(int index);
    void picnet_Click(int index) { lblnet_Click(index); }
    // The pointer over an option's label or row highlights it.
    void lblnet_MouseMove(int index) { hitcolor(index); }
    void picnet_MouseMove(int index) { hitcolor(index); }
    // The pointer over the page outside the options.
    void Form_MouseMove() { losecolor(); }
    void cmdexit_Click();

    QLabel *m_label[kOptionCount] = {};
    QLabel *m_note[kOptionCount] = {};
};
