#pragma once

#include <QDialog>

struct SharedState;

// The yes/no form frmerror1: asks errmsg. Yes sets yesno to 1, No to 0; closing it any other
// way leaves yesno as it was (0: the caller set it), so the question counts as answered No.
class QuestionForm : public QDialog
{
    Q_OBJECT
  public:
    static constexpr int kWidth = 5430; // client area, twips
    static constexpr int kHeight = 1635;

    explicit QuestionForm(SharedState &state, QWidget *parent = nullptr);

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void answer(int yesno);

    SharedState &m_state;
};
