#pragma once

class QWidget;

// Opens the help file at the topic of a context number.
class Help
{
public:
    virtual ~Help() = default;
    // The topic is chosen by the calling page's name (its objectName, any case); `context` is
    // the mode of the amount and percentage pop-ups (frmpopamt, frmpopperc), 0 for every other
    // caller. The program's viewer maps both to the context number (help_context).
    virtual void show_help(QWidget *page, int context) = 0;
};
