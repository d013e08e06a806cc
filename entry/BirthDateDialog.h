#pragma once

#include "ui/EntryDialog.h"

#include <functional>

class QLineEdit;
class QPushButton;

// frmbirthdate: the date of birth in a masked box ("99/99/9999", prompt "_"). Everything happens
// when OK takes the focus (a click, Tab, or Enter in the box): the typed date is stored in
// birthdate at once, and a date that is invalid or before 1900 brings the system message box
// "Invalid Birth Date." and the focus back to the box; a good one closes the dialog.
class BirthDateDialog : public EntryDialog
{
    Q_OBJECT
  public:
    // Shows the system message box (one OK button, the program's title) and waits for it.
    using SystemBox = std::function<void(QWidget *parent, const QString &text)>;

    BirthDateDialog(SharedState &state, Messages &messages, const Clock &clock,
                    QWidget *parent = nullptr);
    BirthDateDialog(AppContext &ctx, QWidget *parent = nullptr);

    // Replaces the system message box (tests record the text instead).
    void setSystemBox(SystemBox box) { m_systemBox = std::move(box); }
    // The real one: a QMessageBox titled "Ormell" with a single OK button.
    static void showSystemBox(QWidget *parent, const QString &text);

    // The date text the test reads from the box's ten characters: a year of two digits
    // (positions 9 and 10 still prompts) is taken as 19xx.
    static QString date_text(const QString &boxText);

    QLineEdit *mskbirth() const { return m_mskbirth; }
    QPushButton *cmdOk() const { return m_cmdOk; }

  protected:
    QWidget *firstFocus() const override;

  private:
    void Form_Load();
    bool mskbirth_KeyPress(QKeyEvent *event);
    void cmdOk_GotFocus();

    QLineEdit *m_mskbirth;
    QPushButton *m_cmdOk;
    SystemBox m_systemBox = &BirthDateDialog::showSystemBox;
};

// Opens frmbirthdate modally over `parent`; its only result is ctx.state.birthdate.
int run_birthdate_dialog(AppContext &ctx, QWidget *parent);
