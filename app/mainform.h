// The program's main window.
#pragma once

#include "app/edition.h"

#include <QtWidgets/QMainWindow>

class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(TEdition Edition, QWidget* Parent = nullptr);

    TEdition Edition() const { return FEdition; }

private:
    TEdition FEdition;
};
