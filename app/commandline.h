// What the program's command line asks for. Switches start with "/" and
// are compared without regard to case; any other argument names the case
// file to open once the program is up. (A path starting with "/" is a
// path: only the switches below count as switches.)
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

struct TCommandLine
{
    bool Multi = false;        // "/multi": a second copy may run
    bool Brevane = false;      // "/BREVANE": the budgeting edition
    bool BasicBill = false;    // "/BASICBILL": the "Create Basic Bill" command shows
    bool NoAlphaBlend = false; // "/NOALPHABLEND": the splash shows without fading
    QString CaseFile;          // the first other argument, as an absolute path the system would resolve
};

// Arguments as the application has them, the program itself first.
TCommandLine ParseCommandLine(const QStringList& Arguments);
