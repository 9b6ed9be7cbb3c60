/*
 * Tells the command hub how to open the pending work, notes and item list windows. The openers
 * made here call CreateSingleInstance with the window's slot in Windows and its type, so no window
 * is created until the hub runs one. They hold Windows by reference, so it must outlive their use.
 */
#include "windows/editors/pending/pendingwindows.h"

#include "hub/commandhub.h"
#include "windows/editors/pending/itemlistforms.h"
#include "windows/editors/pending/movetopendingform.h"
#include "windows/editors/pending/pendingworkform.h"
#include "windows/editors/pending/searchresultsforms.h"

namespace {

constexpr TkrWindowType AttsWindowTypes[] = {
    wtProcStepAtts,      wtPartyRateAtts,        wtPartyRateLongTCs,     wtPartyRateMisc,
    wtDocuments,         wtTW,                   wtCostsAtts,            wtPartyRateLongLOs,
    wtPartyRateLongEOs,  wtPartyRateLongLIs,     wtPartyRatePrep,        wtPartyRateStandardTCs,
    wtPartyRateStandardLOs, wtPartyRateStandardEOs, wtPartyRateStandardRLOs, wtPartyRateStandardLIs};

constexpr TkrWindowType DisbsWindowTypes[] = {wtProcStepDisbs, wtPartyRateDisbs, wtMiscDisbs, wtCostsDisbs,
                                              wtEmbeddedDisbs};

} // namespace

void RegisterPendingWindows(TCommandHub& Hub, TPendingWindows& Windows)
{
    Hub.RegisterOpener(wtPendingWork, [&Windows] {
        TkrModeless::CreateSingleInstance(Windows.PendingWork, wtPendingWork);
    });
    // Does nothing while the Pending Work window is not open, because the move is carried out by
    // that window.
    Hub.SetBudgetWorkMover([&Windows] {
        if (Windows.PendingWork)
            Windows.PendingWork->MoveBudgetWork();
    });
    Hub.RegisterOpener(wtMoveToPending, [&Windows] {
        TkrModeless::CreateSingleInstance(Windows.MoveToPending, wtMoveToPending);
    });
    Hub.RegisterOpener(wtNotes, [&Windows] { TkrModeless::CreateSingleInstance(Windows.Notes, wtNotes); });
    Hub.RegisterOpener(wtPartAtts, [&Windows] { TkrModeless::CreateSingleInstance(Windows.PartAtts, wtPartAtts); });
    Hub.RegisterOpener(wtPartDisbs,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.PartDisbs, wtPartDisbs); });
    // An opener registered earlier for a kind is kept, so the order of registration matters. Type
    // is captured by value because the loop variable is gone when the opener runs.
    for (TkrWindowType Type : AttsWindowTypes)
        if (!Hub.HasOpener(Type))
            Hub.RegisterOpener(Type, [&Windows, Type] { TkrModeless::CreateSingleInstance(Windows.Atts[Type], Type); });
    for (TkrWindowType Type : DisbsWindowTypes)
        if (!Hub.HasOpener(Type))
            Hub.RegisterOpener(Type,
                               [&Windows, Type] { TkrModeless::CreateSingleInstance(Windows.Disbs[Type], Type); });
    // Unlike the kinds above, these two are registered without asking whether an opener exists.
    for (TkrWindowType Type : {wtImportedAtts, wtImportedDisbs})
        Hub.RegisterOpener(Type,
                           [&Windows, Type] { TkrModeless::CreateSingleInstance(Windows.BudgetWork[Type], Type); });
    kr::RegisterSearchWindows(Hub);
    kr::RegisterEditWindow(QStringLiteral("TEditNotesWindow"),
                           [](QWidget* Owner) { return std::make_unique<TEditNotesWindow>(Owner); });
}
