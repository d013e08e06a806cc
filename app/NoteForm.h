#pragma once

#include <QDialog>

struct SharedState;

// The disclaimer note frmnewnt, shown over the comparison worksheet when it opens. OK or any
// other way of closing it just closes it.
class NoteForm : public QDialog
{
    Q_OBJECT
  public:
    static constexpr int kWidth = 7980; // client area, twips
    static constexpr int kHeight = 3855;

    explicit NoteForm(const SharedState &state, QWidget *parent = nullptr);

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    const SharedState &m_state;
};
