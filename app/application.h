// The program's application object: no exception crosses Qt's event loop.
// A failure of the program's own (EkrException) that a command did not
// catch is shown and the program goes on; any other exception is a fault,
// handed to the crash handler, which writes its report.
#pragma once

#include <QtWidgets/QApplication>

class TKarvellApplication final : public QApplication
{
public:
    TKarvellApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
};
