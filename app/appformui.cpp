/*
 * Answers the windows' keys, help and abbreviation requests by passing them on to the main form's
 * action list and hub, the current bill and part, and the application object. A key handler that
 * acts sets Key to 0 and returns true; otherwise it returns false and leaves Key as it was. The
 * hub and the action list are looked up and tested for null on each call, so the service can be in
 * place before either exists.
 */
#include "app/appformui.h"

#include "app/actionlist.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/party.h"
#include "core/work/partywork.h"

TAppFormUI::TAppFormUI(TMainForm& Form) : FForm(Form)
{
    // The service replaced here is put back by the destructor, so services that overlap must be
    // destroyed in the reverse order of their making.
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

bool TAppFormUI::ProcessPartyShortcut(int& Key, int ShiftState)
{
    TBill* Bill = Current->Bill();
    TPart* Part = Current->Part();
    if (Karvell->BudgetEdition() || !Bill || !Part || !kr::IsFunctionVirtualKey(Key))
        return false;
    TParty* Party = TParty::PartyFromShortcut(ShortcutFromKey(kr::QtKeyFromVirtualKey(Key), ShiftState));
    if (!Party)
        return false;
    const int Index = Bill->Parties()->IndexOf(Party);
    Bill->Parties()->SetCurrentItemIndex(Index);
    // The party's index in the bill also picks its row in the part's party work. The range check
    // leaves that row alone when the party was not found or the part has fewer rows.
    if (Index >= 0 && Index < Part->PartyWork()->Count())
        Part->PartyWork()->SetCurrentItemIndex(Index);
    if (TUI* Hub = FForm.Hub())
        Hub->ShowPartyDetails();
    Key = 0;
    return true;
}

int TAppFormUI::ShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    if (TUI* Hub = FForm.Hub())
        return Hub->ShiftState(Modifiers, Buttons);
    return TFormUIService::ShiftState(Modifiers, Buttons);
}

void TAppFormUI::ShowHelp(const QString& Topic)
{
    if (TUI* Hub = FForm.Hub())
        Hub->ShowHelpTopic(Topic);
}

void TAppFormUI::ExpandAbbreviationsInComponent(QWidget* Control, bool RemoveTabs)
{
    // When the application object is not a TKarvell the cast gives null and the control's text
    // stays as it is.
    if (auto* App = dynamic_cast<TKarvell*>(&*Karvell))
        App->ExpandAbbreviationsInComponent(Control, RemoveTabs);
}
