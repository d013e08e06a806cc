#pragma once

#include <QDialog>

struct SharedState;

// The message form frmerror: shows errmsg with a warning icon and an OK button. Closing it
// any other way counts as OK.
class MessageForm : public QDialog
{
    Q_OBJECT
  public:
    static constexpr int kWidth = 5520; // client area, twips
    static constexpr int kHeight = 2925;

    explicit MessageForm(const SharedState &state, QWidget *parent = nullptr);

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    const SharedState &m_state;
};
