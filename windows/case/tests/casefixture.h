// The fixture the case windows' tests share: the program's classes, a new
// case file made current with one bill of Parts parts (the first current),
// the command hub installed with the case windows' answers to the scan
// engine, scripted questions, and an empty edit history.
#pragma once

#include "windows/case/searchform.h"

#include "hub/tests/hubcasetest.h"
#include "core/work/attendance.h"

class CaseWindowTest : public THubCaseTest
{
public:
    explicit CaseWindowTest(int Parts = 1) : THubCaseTest(Parts) {}

    static QString Q(const char* Text) { return QString::fromUtf8(Text); }
    // A document of the part with that description.
    TAttendance* AddDoc(int PartIndex, const char* Text)
    {
        auto* Doc = static_cast<TAttendance*>(PartAt(PartIndex)->Documents()->Add(nullptr, -1));
        Doc->SetDescription(Q(Text));
        return Doc;
    }

    TCaseScanWindows Scans{H};
};
