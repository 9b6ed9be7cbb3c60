#include "app/appformui.h"

#include "app/actionlist.h"
#include "app/mainform.h"

TAppFormUI::TAppFormUI(TMainForm& Form) : FForm(Form)
{
    FPrevious = InstallFormUIService(this);
}

TAppFormUI::~TAppFormUI()
{
    InstallFormUIService(FPrevious);
}

bool TAppFormUI::ProcessShortcut(int& Key, int ShiftState)
{
    if (!FForm.Actions() || !FForm.Actions()->ProcessShortcut(Key, ShiftState))
        return false;
    Key = 0;
    return true;
}
