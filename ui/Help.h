#pragma once

class QWidget;

// Opens the help file at the topic of a context number.
class Help
{
public:
    virtual ~Help() = default;
    virtual void show_help(QWidget *page, int context) = 0;
};
