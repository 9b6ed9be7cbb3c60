// The hub's lookups: the list of a data type, window captions and grids,
// edit windows, wanted columns, assignable lists and the window openers.

#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/currentlists.h"
#include "core/casefile/file.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/locationcodes.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/windownames.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/recordeditem.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/tw.h"

// Lists registered with the hub come before those of the current file, bill or part. The result is
// null when neither has the type, so code that can do without the list calls this and not
// FindList.
TkrList* TCommandHub::TryFindList(TkrDataType DataType)
{
    if (TkrList* Assorted = FAssortedLists.value(DataType))
        return Assorted;
    return kr::FindCurrentList(DataType);
}

// Never returns null. It throws an EkrObjectParentError when an owner is missing and an
// EkrListLocationError in the other cases, so callers can use the result without a test.
TkrList* TCommandHub::FindList(TkrDataType DataType)
{
    if (TkrList* List = TryFindList(DataType))
        return List;
    const QString Name = kr::DataTypeListName(DataType);
    // Name what is missing: the first owner on the way down that is not
    // current.
    using kr::TListOwner;
    // Starts from the direct owner of the list and moves up to the outermost one that is absent.
    // For a step's list with a bill but no current part, Step becomes Part, and the message names
    // the part the user has to choose first. Without a file the answer is File in each case.
    TListOwner Missing = kr::ListOwnerOf(DataType);
    if (!Current->MyFile())
        Missing = TListOwner::File;
    else if (!Current->Bill() && Missing != TListOwner::File)
        Missing = TListOwner::Bill;
    else if (!Current->Part() && (Missing == TListOwner::Step || Missing == TListOwner::PartyWork))
        Missing = TListOwner::Part;
    // The owner found above may well be current, for instance a bill's list that is not there
    // although the bill is. That is not an owner error. A step or party work that gets this far is
    // taken as missing, because the owners above it are present.
    const bool OwnerMissing = Missing != TListOwner::None
                              && (Missing == TListOwner::File   ? !Current->MyFile()
                                  : Missing == TListOwner::Bill ? !Current->Bill()
                                  : Missing == TListOwner::Part ? !Current->Part()
                                                                : true);
    if (OwnerMissing)
        throw EkrObjectParentError(QStringLiteral("Attempt to locate the ") + Name +
                                   QStringLiteral(" List failed as there is no Current") + kr::ListOwnerName(Missing) +
                                   QStringLiteral(" defined."));
    // Reached when no owner is to blame. A type without a list name is reported by its number.
    throw EkrListLocationError(Name.isEmpty() ? QString::number(DataType) : Name);
}

QString TCommandHub::FullWindowName(TkrWindowType WindowType)
{
    kr::TWindowNameContext Context;
    TBill* Bill = Current->Bill();
    if (Bill) {
        Context.PartCount = Bill->Parts()->Count();
        // Parts are counted from 0 but shown from 1, so part index 0 appears as part 1.
        Context.PartNumber = Current->PartIndex() + 1;
    }
    Context.WorkForAllParts = FWorkForAllParts;
    // Without a current grid the type is dtUnknown, so the caption is not made for pending work.
    const TkrDataType Shown = FDispatch.CurrentGrid() ? FDispatch.CurrentGrid()->HubListDataType() : dtUnknown;
    Context.CurrentIsPending = Shown == dtPendingAtts || Shown == dtPendingDisbs;
    if (TParty* Party = Current->Party()) {
        Context.PartyDescription = Party->Description();
        Context.PartyShortcut = Party->DataString(cgcShortcut, false, false);
    }
    if (Bill && WindowType == wtEditCostsBudgetPhases) {
        const int Index = GetCurrentOpponentBudgetIndex();
        TkrDataList* Budgets = Bill->OpponentBudgets();
        // The opponent's name is added only for an index that exists. A negative index or one past
        // the end leaves the context without an opponent budget.
        if (Index >= 0 && Budgets && Budgets->IndexInRange(Index)) {
            Context.ShowsOpponentBudget = true;
            if (auto* Budget = dynamic_cast<TkrObj*>(Budgets->GetItem(Index)))
                Context.OpponentBudgetName = Budget->DataString(cgcDesc, false, false);
        }
    }
    // The notes caption names the object the notes belong to, taken from the current object, and
    // goes without it if that is not a TkrObj.
    if (auto* Owner = dynamic_cast<TkrObj*>(CurrentObject()); Owner && WindowType == wtNotes)
        Context.NotesContext = QStringLiteral(" - ") + Owner->DataString(cgcDesc, false, false);
    return kr::FullWindowName(WindowType, Context);
}

namespace {

// The whole bill's list of the kind a part's list holds, while the work of
// all parts is shown; the same type where there is none.
TkrDataType BillWideListType(TkrDataType DataType)
{
    // A part list that lacks a case here keeps its own type, so a new kind with a list for the
    // whole bill must be added or the view of all parts goes on using the part's list.
    switch (DataType) {
    case dtDocuments: return dtBillDocs;
    case dtTWAtts: return dtBillTW;
    case dtCostsAtts: return dtBillCostsAtts;
    case dtMiscDisbs: return dtBillMiscDisbs;
    case dtCostsDisbs: return dtBillCostsDisbs;
    case dtPartyWorkAtts: return dtBillPartyAtts;
    case dtPartyWorkLongTCs: return dtBillPartyLongTCs;
    case dtPartyWorkMisc: return dtBillPartyMisc;
    case dtPartyWorkDisbs: return dtBillPartyDisbs;
    case dtPartyWorkLongLOs: return dtBillPartyLongLOs;
    case dtPartyWorkLongEOs: return dtBillPartyLongEOs;
    case dtPartyWorkLongLIs: return dtBillPartyLongLIs;
    case dtPartyWorkPrep: return dtBillPartyPrep;
    case dtPartyWorkStandardTCs: return dtBillPartyStandardTCs;
    case dtPartyWorkStandardLOs: return dtBillPartyStandardLOs;
    case dtPartyWorkStandardEOs: return dtBillPartyStandardEOs;
    case dtPartyWorkStandardRLOs: return dtBillPartyStandardRLOs;
    case dtPartyWorkStandardLIs: return dtBillPartyStandardLIs;
    default: return DataType;
    }
}

// The windows with a grid per kind of work: the pending work's
// disbursements, the budgeting edition's two lists, and the attendance and
// disbursement list windows, whose part lists become the bill's while the
// work of all parts is shown.
TkrDataType WorkWindowListType(TkrWindowType WindowType, const QString& GridName, bool AllParts)
{
    // The pending grids are known by name alone, so they are tested before the window type is
    // looked at.
    if (GridName == QLatin1String("PendingDisbGrid"))
        return dtPendingDisbs;
    if (GridName == QLatin1String("PendingAttGrid"))
        return dtPendingAtts;
    if (WindowType == wtImportedAtts || WindowType == wtImportedDisbs) {
        if (GridName == QLatin1String("DisbGrid"))
            return AllParts ? dtBillMiscDisbs : dtMiscDisbs;
        return AllParts ? dtBillDocs : dtDocuments;
    }
    if (GridName == QLatin1String("AttsGrid") || GridName == QLatin1String("DisbsGrid")) {
        const TkrDataType DataType = kr::WindowListDataType(WindowType);
        return AllParts ? BillWideListType(DataType) : DataType;
    }
    // Tells GetListDataType that the grid's name settles nothing and the window's own list type
    // applies.
    return dtUnknown;
}

} // namespace

// Finds the list type behind a grid. With bReload it also refills that list if it is one for the
// whole bill, so a call made only to learn the type should pass false.
TkrDataType TCommandHub::GetListDataType(TkrWindowType WindowType, const QString& GridName, bool bReload)
{
    // A window of several lists names each by its frame.
    if (WindowType == wtCaseDetails && GridName == QLatin1String("PartiesGrid"))
        return dtCaseParty;
    // In this window a grid name other than OpponentPhasesGrid counts as the bill's own phases.
    if (WindowType == wtCostsBudget)
        return GridName == QLatin1String("OpponentPhasesGrid") ? dtOpponentBudgetPhases : dtCostsBudgetPhases;
    TkrDataType DataType = WorkWindowListType(WindowType, GridName, FWorkForAllParts);
    if (DataType == dtUnknown)
        DataType = kr::WindowListDataType(WindowType);
    // The bill-wide lists are filled from the parts when a frame opens on
    // them.
    const bool BillWide = DataType == dtPartAtts || DataType == dtPartDisbs
                          || (DataType >= dtBillDocs && DataType <= dtBillCostsDisbs)
                          || (DataType >= dtBillPartyLongLOs && DataType <= dtBillPartyPrep)
                          || (DataType >= dtBillPartyStandardTCs && DataType <= dtBillPartyStandardLIs);
    // The test for bill-wide lists uses ranges of TkrDataType, so it depends on the order of that
    // enum. A new bill-wide type placed outside those ranges would not be filled here.
    if (bReload && Current->Bill() && BillWide) {
        // Gathered from the parts afresh: nothing else fills these lists.
        Current->Bill()->FillBillListOf(DataType, true);
        // The refresh goes out after the fill, so that grids read the new contents, and only if
        // the list can be found.
        if (TryFindList(DataType))
            UpdateList(DataType);
    }
    return DataType;
}

QString TCommandHub::GetEditWindow(TkrDataType DataType)
{
    // Types with a window of their own are settled here first. The general attendance and
    // disbursement tests below catch what is left, so moving them up could send a pending type to
    // the wrong window. A type with no match gives an empty name.
    switch (DataType) {
    case dtPendingAtts: return QStringLiteral("TEditPendingAttendanceWindow");
    case dtPendingDisbs: return QStringLiteral("TEditPendingDisbursementWindow");
    case dtBills: return QStringLiteral("TEditBillWindow");
    case dtParties: return QStringLiteral("TEditPartyWindow");
    case dtParts: return QStringLiteral("TEditPartWindow");
    case dtProcSteps:
    case dtBillProcs: return QStringLiteral("TEditProcWindow");
    case dtCaseParty: return QStringLiteral("TEditCasePartyWindow");
    case dtCostsBudgetPhases:
    case dtOpponentBudgetPhases: return QStringLiteral("TEditCostsBudgetPhaseWindow");
    case dtRates:
    case dtPartRates: return QStringLiteral("TEditRatesWindow");
    case dtCategories: return QStringLiteral("TEditCategoryWindow");
    case dtFeeEarners: return QStringLiteral("TEditFeeEarnerWindow");
    case dtPeriodicEnh: return QStringLiteral("TEditPeriodicForm");
    case dtSuccessFees: return QStringLiteral("TEditSuccessFeeWindow");
    case dtAssessmentInstruments: return QStringLiteral("TEditAssessmentInstrumentsWindow");
    case dtCLSFundingItems: return QStringLiteral("TEditFundingItemsWindow");
    case dtCounsel: return QStringLiteral("TEditCounselWindow");
    case dtNotes: return QStringLiteral("TEditNotesWindow");
    default: break;
    }
    if (kr::IsAttendanceType(DataType))
        return QStringLiteral("TEditAttendanceWindow");
    if (kr::IsDisbursementType(DataType))
        return QStringLiteral("TEditDisbursementWindow");
    return QString();
}

bool TCommandHub::ColTypeIsWanted(TkrGridCol ColType)
{
    // Outside the budgeting edition only the two budget columns are hidden. In that edition the
    // rest of the function lists what to leave out, and columns not named there are shown.
    if (!Karvell->BudgetEdition())
        return ColType != cgcBudgetRates && ColType != cgcBudgetCategory;
    // Both ends count as inside. The ranges follow the order of TkrGridCol, so a column inserted
    // between cgcPayingParty and cgcFEInfo, for example, is hidden in the budgeting edition
    // without a change here.
    const auto In = [ColType](TkrGridCol From, TkrGridCol To) { return ColType >= From && ColType <= To; };
    switch (ColType) {
    case cgcCLS:
    case cgcColSFLocation:
    case cgcRatesClass:
    case cgcExtraDesc:
    case cgcCLSLtdAmount:
    case cgcSchDesc:
    case cgcMiscHeading:
    case cgcCategory:
    case cgcScheduleCategory:
    case cgcRateRLO:
    case cgcRateDisplayrLO:
    case cgcRateDisplayEmail:
    case cgcPartyWorkrLO:
    case cgcProposedLocation:
    case cgcProposedParty:
    case cgcIPLtdAmount:
    case cgcSuccessFeePercentage:
    case cgcColSFVatRate:
    case cgcAssessedDisb:
    case cgcAssessedDisbVat:
    case cgcLongRLOs:
    case cgcSFVatRate:
    case cgcProcEvent:
    case cgcEntryNo:
    case cgcLTMID:
    case cgcExplanation: return false;
    default: break;
    }
    return !(In(cgcLAActivity, cgcExportPosition) || In(cgcDesc2, cgcSFLocation) ||
             In(cgcTitle, cgcFundingCertificate) || In(cgcLSCAccount, cgcClaim1Column) ||
             In(cgcRateDisplayPreparation, cgcrLO) || In(cgcExpertPrepCost, cgcNatureOfProceedings) ||
             In(cgcDisbTypeOther, cgcRecoverability) || In(cgcPayingParty, cgcFEInfo));
}

bool TCommandHub::IsRoutineType(TkrDataType DataType)
{
    // The second half is a range with both ends included, so the standard party work types must
    // stay together in the enum.
    return DataType == dtPartyWorkROutines ||
           (DataType >= dtPartyWorkStandardTCs && DataType <= dtPartyWorkStandardLIs);
}

bool TCommandHub::IsPartyWorkType(TkrDataType DataType)
{
    return kr::IsPartyWorkOrItsList(DataType);
}

// Says whether items of one list type may go into another. The same type passes first, even for
// routine lists. Otherwise nothing goes into a routine list, while routine items may go into an
// attendance list: dtPartyWorkStandardTCs to dtPartyWorkStandardLOs is refused.
bool TCommandHub::DataIsAssignable(TkrDataType Source, TkrDataType Target)
{
    if (Source == Target)
        return true;
    // This has to come before the general attendance test, which looks only at the kind of work
    // and knows no exception for routine lists.
    if (IsRoutineType(Target))
        return false;
    if (IsRoutineType(Source))
        return kr::IsAttendanceType(Target);
    if (kr::IsAttendanceType(Source))
        return kr::IsAttendanceType(Target);
    if (kr::IsDisbursementType(Source))
        return kr::IsDisbursementType(Target);
    return false;
}

namespace {

// The letters typed into a location box, in the order the hint lists them.
struct TLocationLetter
{
    // Stored in upper case, since DecodeLetter raises the typed key before it compares.
    char Letter;
    TkrDataType DataType;
};

// Each letter may stand only once in a table, as the first match is taken. The two tables are
// separate: P means dtPartyWorkPrep for attendances but dtPartyWorkDisbs for disbursements.
constexpr TLocationLetter AttsLocationLetters[] = {
    {'S', dtProcStepAtts},         {'A', dtPartyWorkAtts},         {'G', dtPartyWorkLongTCs},
    {'N', dtPartyWorkLongLOs},     {'F', dtPartyWorkLongEOs},      {'J', dtPartyWorkLongLIs},
    {'T', dtPartyWorkStandardTCs}, {'L', dtPartyWorkStandardLOs},  {'E', dtPartyWorkStandardEOs},
    {'R', dtPartyWorkStandardRLOs}, {'I', dtPartyWorkStandardLIs}, {'P', dtPartyWorkPrep},
    {'M', dtPartyWorkMisc},        {'D', dtDocuments},             {'W', dtTWAtts},
    {'C', dtCostsAtts},
};

constexpr TLocationLetter DisbsLocationLetters[] = {
    {'S', dtProcStepDisbs},
    {'P', dtPartyWorkDisbs},
    {'M', dtMiscDisbs},
    {'C', dtCostsDisbs},
};

using kr::LocationName;

// The array size is part of the template, so a row added to a table is searched without a count to
// keep up. A typed w is raised to W and gives the name of dtTWAtts, and a letter not in the table
// gives an empty string.
template <size_t N>
QString DecodeLetter(const TLocationLetter (&Letters)[N], QChar Key)
{
    const QChar Upper = Key.toUpper();
    for (const TLocationLetter& Row : Letters)
        if (Upper == QLatin1Char(Row.Letter))
            return LocationName(Row.DataType);
    return QString();
}

// Reads the same tables as the decoding, so the hint cannot drift from the letters that are
// accepted. There is no line break after the last entry.
template <size_t N>
QString LettersHint(const TLocationLetter (&Letters)[N])
{
    QStringList Lines;
    for (const TLocationLetter& Row : Letters)
        Lines << QString(QLatin1Char(Row.Letter)) + QStringLiteral(": ") + LocationName(Row.DataType);
    return Lines.join(QLatin1Char('\n'));
}

} // namespace

QString TCommandHub::AttsLocationShortcutDecode(QChar Key) { return DecodeLetter(AttsLocationLetters, Key); }
QString TCommandHub::DisbsLocationShortcutDecode(QChar Key) { return DecodeLetter(DisbsLocationLetters, Key); }
QString TCommandHub::AttsLocationShortcutHint() { return LettersHint(AttsLocationLetters); }
QString TCommandHub::DisbsLocationShortcutHint() { return LettersHint(DisbsLocationLetters); }

QList<TCommandHub::TLocation> TCommandHub::GetAttsLocations() { return kr::GetAttsLocations(); }
QList<TCommandHub::TLocation> TCommandHub::GetDisbsLocations() { return kr::GetDisbsLocations(); }

TkrDataType TCommandHub::GetLocationDataTypeFromInput(bool IsAtt, const QString& Code)
{
    return kr::GetLocationDataTypeFromInput(IsAtt, Code);
}

QString TCommandHub::GetLocationFieldForOutput(bool IsAtt, TkrDataType DataType)
{
    return kr::GetLocationFieldForOutput(IsAtt, DataType);
}

// Shows the message itself, so a command only has to stop when the answer is false.
bool TCommandHub::CheckForBill()
{
    if (Current->Bill())
        return true;
    ShowMessage(QStringLiteral("Please create a bill first"));
    return false;
}

// Window openers -----------------------------------------------------------------

void TCommandHub::RegisterOpener(TkrWindowType WindowType, TWindowOpener Opener)
{
    // A second opener for the same window replaces the first, and an empty one takes the entry
    // out, so FOpeners never holds an opener that cannot be called.
    if (Opener)
        FOpeners.insert(WindowType, std::move(Opener));
    else
        FOpeners.remove(WindowType);
}

bool TCommandHub::OpenWindow(TkrWindowType WindowType)
{
    // A window without an opener is not an error. The caller learns from false that nothing was
    // opened.
    const auto Found = FOpeners.constFind(WindowType);
    if (Found == FOpeners.constEnd())
        return false;
    (*Found)();
    return true;
}

namespace {

// Searches the window types from 0 up to wtNone. When several windows show the same list type, the
// one with the lowest number is chosen, so the order of the window types decides which window
// opens.
TkrWindowType WindowOfDataType(TkrDataType DataType)
{
    for (int Type = 0; Type < wtNone; ++Type)
        if (kr::WindowListDataType(Type) == DataType)
            return Type;
    return wtNone;
}

} // namespace

void TCommandHub::OpenWindowByDataType(TkrDataType DataType)
{
    // A type that no window shows arrives as wtNone. The result of OpenWindow is dropped, so the
    // caller is not told whether a window opened.
    OpenWindow(WindowOfDataType(DataType));
}

namespace {

// Makes the object current in its list and the owners its list needs
// current in theirs; the data type of the list, or dtUnknown.
TkrDataType MakeCurrent(TkrObj* Object)
{
    // An object without a parent list, or no object at all, gives dtUnknown and changes nothing.
    // Both callers then open no window.
    auto* List = Object ? dynamic_cast<TkrList*>(Object->ParentContainer()) : nullptr;
    if (!List)
        return dtUnknown;
    List->SetCurrentItem(Object);
    // Climbs to the owner of the list. For an attendance in a step of a part, the attendance, the
    // step and the part each become current in their own list, and then Current gets the part. The
    // climb ends at a list whose parent is none of the classes tested here.
    if (auto* Step = dynamic_cast<TProceduralStep*>(List->ParentObject()))
        MakeCurrent(Step);
    else if (auto* Work = dynamic_cast<TPartyWork*>(List->ParentObject())) {
        // The owners further out are dealt with before Current is told about this one, so the part
        // is already set when its party work follows. The attendance branch below keeps the same
        // order.
        MakeCurrent(Work);
        Current->SetPartyWork(Work);
    } else if (auto* Att = dynamic_cast<TAttendance*>(List->ParentObject())) {
        MakeCurrent(Att);
        AttsUI->SetCurrentAttendance(Att);
    } else if (auto* Part = dynamic_cast<TPart*>(List->ParentObject())) {
        MakeCurrent(Part);
        Current->SetPart(Part);
    }
    // This is the type of the list the object itself is in. The types returned by the inner calls
    // for its owners are not used.
    return List->ListType();
}

} // namespace

void TCommandHub::OpenOriginalWindow(const QList<TkrObj*>& Objects)
{
    for (TkrObj* Object : Objects) {
        // The object is made current before the window opens, so the window finds the right part
        // and list. With several objects in one list, the last one handled stays current.
        const TkrDataType DataType = MakeCurrent(Object);
        if (DataType != dtUnknown)
            OpenWindowByDataType(DataType);
    }
}

void TCommandHub::OpenParentWindow(const QList<TkrObj*>& Objects)
{
    for (TkrObj* Object : Objects) {
        auto* List = Object ? Object->ParentContainer() : nullptr;
        // The window to open is the one that lists the owner, so the owner is made current and not
        // the object. An object without such an owner passes null on and is skipped.
        auto* Parent = List ? dynamic_cast<TkrObj*>(List->ParentObject()) : nullptr;
        const TkrDataType DataType = MakeCurrent(Parent);
        if (DataType != dtUnknown)
            OpenWindowByDataType(DataType);
    }
}
