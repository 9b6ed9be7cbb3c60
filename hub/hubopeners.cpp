// The window openers: each window's folder registers the opener of its kind
// (modeless windows by kind, modal editors over a list of objects), and the
// hub opens them by name.

#include "hub/commandhub.h"

#include "core/bill/datachecks.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/model/caseparty.h"
#include "core/model/casedetails.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/bill/bill.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"

void TCommandHub::ShowFeeEarners()
{
    OpenWindow(wtFeeEarners);
}

void TCommandHub::ShowCounsel()
{
    OpenWindow(wtCounsel);
}

void TCommandHub::ShowProcSteps()
{
    OpenWindow(wtProcSteps);
}

bool TCommandHub::FileIsSaving(bool)
{
    return false;
}

// Modal windows over lists, the colour picker, help ------------------------------

void TCommandHub::RegisterListOpener(TkrWindowType WindowType, TListOpener Opener)
{
    // An empty opener withdraws the registration instead of being stored, so whatever the map
    // holds can be called without a further test. Registering a kind again replaces its earlier
    // opener.
    if (Opener)
        FListOpeners.insert(WindowType, std::move(Opener));
    else
        FListOpeners.remove(WindowType);
}

bool TCommandHub::OpenListWindow(TkrWindowType WindowType, const QList<TkrObj*>& Objects, TkrDataType DataType)
{
    const auto Found = FListOpeners.constFind(WindowType);
    // False covers two cases that the caller cannot tell apart: no opener is registered for this
    // kind, or the opener ran and itself returned false.
    return Found != FListOpeners.constEnd() && (*Found)(Objects, DataType);
}

uint32_t TCommandHub::PickColour(uint32_t Old)
{
    // Without a picker the old colour comes back, which a caller sees as no change.
    return FColourPicker ? FColourPicker(Old) : Old;
}

void TCommandHub::ShowHelpTopic(const QString&) {}

// The openers by name ------------------------------------------------------------

void TCommandHub::ShowCaseDetails() { OpenWindow(wtCaseDetails); }
void TCommandHub::ShowFRC() { OpenWindow(wtFRC); }
void TCommandHub::ShowSearchForm() { OpenWindow(wtSearch); }
void TCommandHub::ShowNarrative() { OpenWindow(wtNarrative); }
void TCommandHub::ShowSolicitorFirm() { OpenWindow(wtSolicitorFirm); }
void TCommandHub::ShowRates() { OpenWindow(wtRates); }
void TCommandHub::ShowPartRates() { OpenWindow(wtPartRates); }
void TCommandHub::ShowParts() { OpenWindow(wtParts); }
void TCommandHub::ShowCategories() { OpenWindow(wtCategories); }
void TCommandHub::ShowPeriodic() { OpenWindow(wtPeriodicEnhancement); }
void TCommandHub::ShowSuccessFees() { OpenWindow(wtSuccessFees); }
void TCommandHub::ShowSuccessFeeDisbs() { OpenWindow(wtSuccessFeeDisbs); }
void TCommandHub::ShowAssessmentInstruments() { OpenWindow(wtAssessmentInstruments); }
void TCommandHub::ShowPartyWork() { OpenWindow(wtPartyWork); }
void TCommandHub::ShowPartyDetails() { OpenWindow(wtPartyRate); }
void TCommandHub::ShowBills() { OpenWindow(wtBills); }

void TCommandHub::ShowCasePlan()
{
    if (CheckForBill())
        OpenWindow(wtCasePlan);
}

void TCommandHub::ShowClaim1()
{
    if (CheckForBill())
        OpenWindow(wtClaim1);
}

void TCommandHub::ShowCostsBudget(int Tab)
{
    // The tab is stored before the window opens so that it is already there to be read during
    // opening. A negative tab becomes the first one: -1 gives 0, while 2 stays 2.
    FCostsBudgetTab = Tab < 0 ? 0 : Tab;
    OpenWindow(wtCostsBudget);
}

void TCommandHub::ShowCostsBudgetSettings() { OpenWindow(wtCostsBudgetSettings); }
void TCommandHub::ShowReportSettings() { OpenWindow(wtReportSettings); }
void TCommandHub::ShowBreakdownSettings() { OpenWindow(wtBreakdownSettings); }

void TCommandHub::ShowBillSections()
{
    if (Current->Bill())
        OpenWindow(wtBillSections);
}

void TCommandHub::PreviewSection(TExportDocuments, const QString&, TkrDataType) {}

void TCommandHub::ShowJBillSettings() { OpenWindow(wtJBillSettings); }
void TCommandHub::ShowCertificates() { OpenWindow(wtCertificates); }
void TCommandHub::ShowJBillCertificates() { OpenWindow(wtJBillCertificates); }
void TCommandHub::ShowNotes() { OpenWindow(wtNotes); }
void TCommandHub::ShowPendingWork() { OpenWindow(wtPendingWork); }
void TCommandHub::ShowMoveToPendingForm() { OpenWindow(wtMoveToPending); }
void TCommandHub::SetAssortedList(TkrDataType DataType, TkrList* List)
{
    // A null list removes the entry, so a lookup finds either a real list or nothing. A second
    // list for the same type takes the place of the first.
    if (List)
        FAssortedLists.insert(DataType, List);
    else
        FAssortedLists.remove(DataType);
}

void TCommandHub::DoSearchFor(TDataCheck Check)
{
    if (!CheckForBill() || FileIsSaving(true))
        return;
    // The searching itself is done by whatever runner has been set; with none, the request is
    // dropped quietly.
    if (FSearchRunner)
        FSearchRunner(Check);
}

void TCommandHub::RunExportSearches()
{
    if (!Current->Bill())
        return;
    const TkrOptions& O = Karvell->Options();
    // The options are read once, while this table is built, so a change made during one of the
    // searches does not affect the rest of the run. The searches run in the order listed, and a
    // new check needs a row here to take part in an export.
    const std::pair<TDataCheck, bool> Switched[] = {
        {TDataCheck::BlankTime, O.BlankTimeCheck()},
        {TDataCheck::BlankDisbs, O.BlankDisbCheck()},
        {TDataCheck::EstimatedTime, O.EstTimeCheck()},
        {TDataCheck::UnassignedPhaseAtts, O.UnassignedPhaseAttsCheck()},
        {TDataCheck::UnassignedPhaseDisbs, O.UnassignedPhaseDisbsCheck()},
        {TDataCheck::UnassignedTaskAtts, O.UnassignedTaskAttsCheck()},
        {TDataCheck::UnassignedTaskDisbs, O.UnassignedTaskDisbsCheck()},
        {TDataCheck::UnassignedActivityAtts, O.UnassignedActivityAttsCheck()},
        {TDataCheck::UnassignedExpenseDisbs, O.UnassignedExpenseDisbsCheck()},
        {TDataCheck::ExcludedAtts, O.ExcludedAttendancesCheck()},
        {TDataCheck::ExcludedDisbs, O.ExcludedDisbursementsCheck()},
        {TDataCheck::SpellCheck, O.SpellCheck()},
        {TDataCheck::CounselsFees, O.CounselsFeeCheck()},
        {TDataCheck::LAActivities, O.LAActivityCheck()},
    };
    for (const auto& [Check, On] : Switched) {
        if (!On)
            continue;
        // Spelling goes to the scan engine instead of the search runner, so it still runs when no
        // runner has been set.
        if (Check == TDataCheck::SpellCheck)
            ScanEngine().CheckSpelling();
        else if (FSearchRunner)
            FSearchRunner(Check);
    }
}

void TCommandHub::MoveBudgetWork()
{
    // The pending work window is opened before the mover is called, so a mover can count on that
    // request having been made. Without a mover this just shows the window.
    ShowPendingWork();
    if (FBudgetWorkMover)
        FBudgetWorkMover();
}
void TCommandHub::ShowScratchPad() { OpenWindow(wtScratchPad); }
// In budget mode the same command leads to the imported attendances instead of the documents;
// ShowMiscDisbs makes the matching switch for disbursements.
void TCommandHub::ShowDocs() { OpenWindow(BudgetMode() ? wtImportedAtts : wtDocuments); }
void TCommandHub::ShowMiscDisbs() { OpenWindow(BudgetMode() ? wtImportedDisbs : wtMiscDisbs); }
void TCommandHub::ShowCosts() { OpenWindow(wtCosts); }
void TCommandHub::ShowCostsAtts() { OpenWindow(wtCostsAtts); }
void TCommandHub::ShowCostsDisbs() { OpenWindow(wtCostsDisbs); }
TCLSFundingCertificate* TCommandHub::CurrentCaseCertificate() const
{
    // Walks from the bill through its case details and matter to the party selected there. A
    // missing link, or a current item that is not a TCaseParty, gives null instead of failing
    // further down the chain.
    TBill* Bill = Current->Bill();
    TMatter* Matter = Bill && Bill->CaseDetails() ? Bill->CaseDetails()->Matter() : nullptr;
    auto* Party = Matter ? dynamic_cast<TCaseParty*>(Matter->Parties()->CurrentItem()) : nullptr;
    return Party ? Party->CLSFundingCertificate() : nullptr;
}

// The certificate may be null when no suitable party is current. It is passed on regardless, so an
// opener has to accept null.
void TCommandHub::ShowFundingCertificates() { ShowFundingCertificates(CurrentCaseCertificate()); }

void TCommandHub::ShowFundingCertificates(TCLSFundingCertificate* Certificate)
{
    if (FCertificateOpener)
        FCertificateOpener(Certificate);
}

void TCommandHub::StartRecordingTime()
{
    if (TFile* File = Current->MyFile())
        File->TimeRecording()->Start();
    // The update is posted even when there is no file to record for, and the filter limits it to
    // time recording windows.
    FDispatch.Post(TkrMessage::UpdateControls, 0, 0, [](THubWindow& W) { return W.HubWindowType() == wtTimeRecording; });
}

void TCommandHub::StopRecordingTime(TTimeRecStopReason Reason)
{
    TFile* File = Current->MyFile();
    // Stopping when nothing is being recorded does nothing, so a repeated stop neither passes a
    // second reason to the recorder nor posts another update.
    if (!File || !File->TimeRecording()->Recording())
        return;
    File->TimeRecording()->Stop(Reason);
    FDispatch.Post(TkrMessage::UpdateControls, 0, 0, [](THubWindow& W) { return W.HubWindowType() == wtTimeRecording; });
}

void TCommandHub::UserEditApplied(const TUserEdit& Entry)
{
    // This goes out for every applied edit, whatever its type, since it comes before the type test
    // below. Only funding certificate windows receive it.
    FDispatch.Post(TkrMessage::CasePartyChanged, 0, 0,
                   [](THubWindow& W) { return W.HubWindowType() == wtFundingCertificate; });
    RestoreCostsBudgetTabs(Entry);
    if (Entry.UndoType() != udJBillCertificates)
        return;
    bool IsNumber = false;
    // The extra information is expected to hold the index of the certificate to select: "2"
    // selects index 2. The flag matters because toInt also returns 0 for text that is not a
    // number, which would otherwise select the first certificate.
    const int Index = Entry.ExtraInfo().toInt(&IsNumber);
    if (IsNumber)
        FDispatch.Post(TkrMessage::JBillCertificateSelect, Index, 0,
                       [](THubWindow& W) { return W.HubWindowType() == wtJBillCertificates; });
}

void TCommandHub::BillObjectsReplaced()
{
    // The grids of the freed lists let go of them as they were freed; each
    // finds its list again (the current part's, as the undo left it) once
    // the windows take messages again.
    if (IsUpdating()) {
        // During an update the reset is only noted in this flag; sending it now would have the
        // grids look for their lists too early.
        FGridListsReplaced = true;
        return;
    }
    // Outside an update the reset is handed to the main thread, where windows have to be dealt
    // with, so this may also be reached from a worker thread.
    FDispatch.RunOnMainThread([this] { FDispatch.Send(TkrMessage::ResetGridList); });
}

void TCommandHub::ShowChangeHistory()
{
    if (!FileIsSaving(true))
        OpenWindow(wtUserEdit);
}

void TCommandHub::ShowTimeRecording() { OpenWindow(wtTimeRecording); }
void TCommandHub::ShowParties() { OpenWindow(wtParties); }
void TCommandHub::ShowEmbeddedDisbs() { OpenWindow(wtEmbeddedDisbs); }
void TCommandHub::ShowProcAtts() { OpenWindow(wtProcStepAtts); }
void TCommandHub::ShowProcDisbs() { OpenWindow(wtProcStepDisbs); }
void TCommandHub::ShowPartyAtts() { OpenWindow(wtPartyRateAtts); }
void TCommandHub::ShowPartyDisbs() { OpenWindow(wtPartyRateDisbs); }
void TCommandHub::ShowPartyLongTCs() { OpenWindow(wtPartyRateLongTCs); }
void TCommandHub::ShowPartyMisc() { OpenWindow(wtPartyRateMisc); }
void TCommandHub::ShowPartyPrep() { OpenWindow(wtPartyRatePrep); }
void TCommandHub::ShowPartyLongLOs() { OpenWindow(wtPartyRateLongLOs); }
void TCommandHub::ShowPartyLongEOs() { OpenWindow(wtPartyRateLongEOs); }
void TCommandHub::ShowPartyLongLIs() { OpenWindow(wtPartyRateLongLIs); }
void TCommandHub::ShowPartyStandardTCs() { OpenWindow(wtPartyRateStandardTCs); }
void TCommandHub::ShowPartyStandardLOs() { OpenWindow(wtPartyRateStandardLOs); }
void TCommandHub::ShowPartyStandardEOs() { OpenWindow(wtPartyRateStandardEOs); }
void TCommandHub::ShowPartyStandardRLOs() { OpenWindow(wtPartyRateStandardRLOs); }
void TCommandHub::ShowPartyStandardLIs() { OpenWindow(wtPartyRateStandardLIs); }

bool TCommandHub::ShowEditFAS(const QList<TkrObj*>& Steps) { return OpenListWindow(wtEditFAS, Steps, dtUnknown); }

bool TCommandHub::ShowEditVAT(const QList<TkrObj*>& Objects, TkrDataType DataType)
{
    // This is the one list editor here that passes on the caller's data type; the others give
    // dtUnknown and leave the opener to work from the objects alone.
    return OpenListWindow(wtEditVAT, Objects, DataType);
}

bool TCommandHub::ShowEditLimitation(const QList<TkrObj*>& Objects, bool CLS)
{
    // Limitation has its own opener because the CLS flag has no place in the list opener's
    // arguments. With none set the result is false, as for an unregistered list window.
    return FLimitationOpener && FLimitationOpener(Objects, CLS);
}

bool TCommandHub::ShowEditSAS(const QList<TkrObj*>& Objects)
{
    // The result is kept until the columns have been refreshed, and the refresh happens whether or
    // not the editor reports success.
    const bool Done = OpenListWindow(wtEditSAS, Objects, dtUnknown);
    // The steps' attendance and disbursement columns show the assessed sums.
    UpdateVisibleColumn(cgcAtts);
    UpdateVisibleColumn(cgcDisbs);
    return Done;
}

bool TCommandHub::ShowEditEnhancement(const QList<TkrObj*>& Objects)
{
    return OpenListWindow(wtEditEnhancement, Objects, dtUnknown);
}

bool TCommandHub::ShowEditCounselRates(const QList<TkrObj*>& Objects)
{
    return OpenListWindow(wtEditCounselRates, Objects, dtUnknown);
}

bool TCommandHub::ShowEditEvents(const QList<TkrObj*>& Steps)
{
    return OpenListWindow(wtEditProcEvents, Steps, dtUnknown);
}

bool TCommandHub::ShowEditEventsAt(const QList<TkrObj*>& Steps, int ActiveControl)
{
    // The control to start on travels through this field because the list opener has no argument
    // for it. It holds during the call only, so the opener must read it before returning. Setting
    // it back to -1 keeps a later plain ShowEditEvents from picking up an old choice.
    FEditEventsActiveControl = ActiveControl;
    const bool Done = ShowEditEvents(Steps);
    FEditEventsActiveControl = -1;
    return Done;
}

bool TCommandHub::ShowProcAttsModal(const QList<TkrObj*>& Steps)
{
    // Uses the same window kind as ShowProcAtts but goes through the list openers, so it needs its
    // own registration and works on the given steps. The other modal variants below follow the
    // same pattern.
    return OpenListWindow(wtProcStepAtts, Steps, dtUnknown);
}

bool TCommandHub::ShowProcDisbsModal(const QList<TkrObj*>& Steps)
{
    return OpenListWindow(wtProcStepDisbs, Steps, dtUnknown);
}

bool TCommandHub::ShowSuccessFeeDisbsModal(const QList<TkrObj*>& Objects)
{
    return OpenListWindow(wtSuccessFeeDisbs, Objects, dtUnknown);
}

bool TCommandHub::ShowEmbeddedDisbsModal(const QList<TkrObj*>& Objects)
{
    return OpenListWindow(wtEmbeddedDisbs, Objects, dtUnknown);
}

void TCommandHub::ShowExportPhrases(TkrObj* Template)
{
    // A null template becomes an empty list, not a list holding a null, so the opener must cope
    // with having no objects but need not test each one.
    OpenListWindow(wtExportPhrases, Template ? QList<TkrObj*>{Template} : QList<TkrObj*>{}, dtUnknown);
    // The totals are brought up to date after the opener returns, whatever its result, so changes
    // made in the window are counted.
    UpdateTotals(true);
}
