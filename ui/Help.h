#pragma once

class QWidget;

// Opens the help file at the topic of a context number.
class Help
{
  public:
    virtual ~Help() = default;
    // `context` is the topic's context number when the caller knows it (the amount and
    // percentage pop-ups pass the number of their mode); 0 means the topic of the calling page,
    // found by its name (objectName, any case): frmnewmn 3, frmcur 49 and so on.
    virtual void show_help(QWidget *page, int context) = 0;
};
