#pragma once

#include <QDialog>

struct SharedState;

// The note frmfunt shown over the future value table when it opens: the assumptions of the
// projection, the pay frequency named in them. OK closes it.
class FuntNote : public QDialog
{
    Q_OBJECT
  public:
    static constexpr int kWidth = 7980; // client area, twips
    static constexpr int kHeight = 4575;

    explicit FuntNote(const SharedState &state, QWidget *parent = nullptr);

    // OK closes the note.
    void cmdnoteok_Click();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    const SharedState &m_state;
};
