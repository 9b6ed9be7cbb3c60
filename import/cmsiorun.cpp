// The import run: the validated tree built into temporary lists and moved
// into the bill's pending work (drafting edition) or a new part's documents
// and disbursements (budgeting edition), with its journal entry, the import
// flag, the summary and the windows; and the import of procedural steps
// from a two-column sheet.
#include "import/cmsio.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/krdate.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "import/excelfile.h"
#include "import/importui.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QDateTime>

namespace {

// The run's flag and temporary lists, cleared and freed however the run
// ends.
class TRunScope
{
public:
    // Holds references to the callers' pointers, not the lists themselves, so those pointers must
    // outlive the scope.
    explicit TRunScope(std::unique_ptr<TkrDataList>& Atts, std::unique_ptr<TkrDataList>& Disbs)
        : FAtts(Atts), FDisbs(Disbs)
    {
        WorkUI->SetCMSImportInProgress(true);
        UI->SetImportInProgress(true);
    }
    ~TRunScope()
    {
        // The lists are freed first, so their items are destroyed while both flags still report an
        // import. A list already released by the caller is an empty pointer here, and resetting it
        // does nothing.
        FAtts.reset();
        FDisbs.reset();
        UI->SetImportInProgress(false);
        WorkUI->SetCMSImportInProgress(false);
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;

private:
    std::unique_ptr<TkrDataList>& FAtts;
    std::unique_ptr<TkrDataList>& FDisbs;
};

// The file is marked as loading while the electronic bill is read.
class TLoadingScope
{
public:
    TLoadingScope() { UI->SetLoadingFile(true); }
    ~TLoadingScope() { UI->SetLoadingFile(false); }
    TLoadingScope(const TLoadingScope&) = delete;
    TLoadingScope& operator=(const TLoadingScope&) = delete;
};

// The LTM of every fee earner and counsel and the PartID of every part,
// cleared for an electronic bill's run and kept aside, so that a run that
// does not complete gives the bill its own identifiers back.
class TNBIdentifiers
{
public:
    // Keeps raw pointers beside the old values, so it is usable only while these fee earners,
    // counsel and parts stay alive. Each value is read before it is cleared. Without a bill the
    // three lists stay empty and Restore has nothing to do.
    explicit TNBIdentifiers(TBill* Bill)
    {
        if (!Bill)
            return;
        for (int i = 0; i < Bill->FeeEarners()->Count(); ++i) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->GetItem(i));
            FFeeEarners.push_back({FE, FE->LTM()});
            FE->SetLTM(QString());
        }
        for (int i = 0; i < Bill->Counsel()->Count(); ++i) {
            auto* C = static_cast<TCounsel*>(Bill->Counsel()->GetItem(i));
            FCounsel.push_back({C, C->LTM()});
            C->SetLTM(QString());
        }
        for (int i = 0; i < Bill->Parts()->Count(); ++i) {
            auto* P = static_cast<TPart*>(Bill->Parts()->GetItem(i));
            FParts.push_back({P, P->PartID()});
            P->SetPartID(QString());
        }
    }
    // Touches only the items that were present when the run began; those added since are not in
    // the lists. A second call writes the same values again, which happens when an exception
    // follows a cancel. The destructor does not call it, so a completed run keeps the file's
    // identifiers.
    void Restore()
    {
        for (auto& [FE, LTM] : FFeeEarners)
            FE->SetLTM(LTM);
        for (auto& [C, LTM] : FCounsel)
            C->SetLTM(LTM);
        for (auto& [P, ID] : FParts)
            P->SetPartID(ID);
    }

private:
    std::vector<std::pair<TFeeEarner*, QString>> FFeeEarners;
    std::vector<std::pair<TCounsel*, QString>> FCounsel;
    std::vector<std::pair<TPart*, QString>> FParts;
};

} // namespace

// Null without a bill, or in budget mode without a current part; ImportToPending then gives up
// before reading anything.
TkrList* TCMSIO::GetDestAttList() const
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return nullptr;
    if (Current->BudgetMode()) {
        TPart* Part = Current->Part();
        return Part ? Part->Documents() : nullptr;
    }
    return Bill->PendingAtts();
}

TkrList* TCMSIO::GetDestDisbList() const
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return nullptr;
    if (Current->BudgetMode()) {
        TPart* Part = Current->Part();
        return Part ? Part->MiscDisbs() : nullptr;
    }
    return Bill->PendingDisbs();
}

// Chooses the destination, lets ImportWork fill it, then puts back list positions and windows.
// Returns true only when the import ran to its end, except that procedural steps follow the result
// rule of their own method.
bool TCMSIO::ImportToPending()
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return false;
    // Leaves before the budget branch, because that import writes its own journal entry and picks
    // its own parts; no "Imported" part is created for it.
    if (FImportType == itProcStep)
        return ImportProceduralSteps();
    const bool Budget = Current->BudgetMode();
    if (Budget) {
        // Written before the part is added, so the entry precedes every change of the run.
        // ImportWork writes none in budget mode, which keeps it to one entry. With
        // FCreateCategoriesAndRates off and four fee earners, the entry is given "4".
        UndoUI->CreateUserEdit(udImportWork, FFilename,
                               FCreateCategoriesAndRates ? QStringLiteral("SaveAll")
                                                         : QString::number(Bill->FeeEarners()->Count()),
                               wtFiles);
        auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Part->SetDescription(QStringLiteral("Imported ")
                             + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        // Must come before the destination lists are fetched: they are looked up through the
        // current part, not through the Part variable.
        UndoUI->ChangeParts(Bill->Parts()->IndexOf(Part));
    }
    TkrList* Atts = GetDestAttList();
    TkrList* Disbs = GetDestDisbList();
    if (!Atts || !Disbs)
        return false;
    // Read before the run and put back on both ways out, by return and by exception. A negative
    // index becomes 0, while 7 stays 7.
    const int AttIndex = std::max(Atts->CurrentItemIndex(), 0);
    const int DisbIndex = std::max(Disbs->CurrentItemIndex(), 0);
    bool Result = false;
    try {
        Result = ImportWork(Atts, Disbs);
    } catch (...) {
        Atts->SetCurrentItemIndex(AttIndex);
        Disbs->SetCurrentItemIndex(DisbIndex);
        throw;
    }
    Atts->SetCurrentItemIndex(AttIndex);
    Disbs->SetCurrentItemIndex(DisbIndex);
    // With 0 attendances and 3 disbursements this is true; with none of either it is false, and
    // the usual window is chosen.
    const bool OnlyDisbs = FAttendanceCount == 0 && FDisbursementCount > 0;
    if (Result) {
        if (Budget) {
            // The order decides which window is shown last. With 5 attendances and 2 disbursements
            // the documents follow the disbursements; with 0 and 3 the disbursements are shown
            // once more at the end.
            if (FDisbursementCount > 0 || bDisbsShowing)
                ImportUI->ShowMiscDisbs(false);
            if (FAttendanceCount > 0 || bAttsShowing)
                ImportUI->ShowDocs();
            if (OnlyDisbs)
                ImportUI->ShowMiscDisbs(true);
        } else {
            ImportUI->ShowPendingWork(OnlyDisbs);
        }
    } else if (Budget) {
        // A cancelled run added nothing, so only the windows that ImportWork found open and closed
        // are shown again.
        if (bDisbsShowing)
            ImportUI->ShowMiscDisbs(false);
        if (bAttsShowing)
            ImportUI->ShowDocs();
    } else if (bPendingShowing) {
        ImportUI->ShowPendingWork(false);
    }
    return Result;
}

// Works in two stages: the tree is first read into temporary lists, and only then are the items
// copied to the destination. A cancel during reading therefore leaves the destination lists as
// they were. Returns false on cancel and rethrows exceptions after tidying up.
bool TCMSIO::ImportWork(TkrList* AttList, TkrList* DisbList)
{
    if (!AttList || !DisbList)
        return false;
    TBill* Bill = Current->Bill();
    const bool Budget = Current->BudgetMode();
    // The drafting edition's journal entry; budget mode already has one from ImportToPending. Here
    // FCreateParties asks for "SaveAll" as well.
    if (!Budget && Bill)
        UndoUI->CreateUserEdit(udImportWork, FFilename,
                               FCreateParties || FCreateCategoriesAndRates
                                   ? QStringLiteral("SaveAll")
                                   : QString::number(Bill->FeeEarners()->Count()),
                               wtFiles);
    // ImportToPending reads these members after the run to choose its windows, so figures from an
    // earlier run must not survive.
    FAttendanceCount = 0;
    FDisbursementCount = 0;
    FEmbeddedDisbCount = 0;
    // The temporary lists hang on the bill, so their items find the bill's
    // fee earners, counsel and parties as the pending ones do.
    FTempAttList = std::make_unique<TAttendanceList>(Bill, dtPendingAtts, true);
    FTempDsbList = std::make_unique<TDisbursementList>(Bill, dtPendingDisbs, true);
    bool Result = false;
    QString Summary;
    bool PartiesShowing = false;
    // Declared outside the try block so that the exception handler can still reach it.
    std::unique_ptr<TNBIdentifiers> Identifiers;
    {
        // On the normal path this block ends before the summary is reported, so by then the flags
        // are down and the temporary lists are gone.
        TRunScope Scope(FTempAttList, FTempDsbList);
        FShowIllegalTimeMessages = true;
        FRunTimeForm = itfInvalid;
        TheBill = Bill;
        FAbortImportCancel = false;
        FItemsAdded = 0;
        FLastReportTime = 0;
        try {
            if (FFileType == ftNBXML) {
                // The identifiers only ever hold the file's values: cleared
                // here, and given back should the run not complete.
                Identifiers = std::make_unique<TNBIdentifiers>(Bill);
                TLoadingScope Loading;
                LoadNBXMLFromTree(FXMLTree->Root());
            } else {
                WalkWorkTree(FXMLTree->Root(), nullptr);
            }
            // The last chance to cancel: a refusal here discards the run even though the whole
            // tree has been read.
            if (!ReportProgress())
                FAbortImportCancel = true;
            Result = !FAbortImportCancel;
            if (!Result) {
                // Emptied rather than skipped over: the copying below still runs, finds nothing
                // and sets both counts to 0.
                FTempAttList->Clear();
                FTempDsbList->Clear();
                if (Identifiers)
                    Identifiers->Restore();
            }
            if (Budget) {
                // Windows are closed before their lists receive items, after a cancel too. The
                // answers are kept in members because ImportToPending does the reopening.
                bAttsShowing = ImportUI->CloseDocs();
                bDisbsShowing = ImportUI->CloseMiscDisbs();
            } else {
                bPendingShowing = ImportUI->ClosePendingWork();
            }
            bPartiesShowing = ImportUI->CloseParties();
            // The member may still hold an earlier run's answer if an exception strikes before
            // this point. The local copy starts false, so the handler shows the parties window
            // only if this run closed it.
            PartiesShowing = bPartiesShowing;
            // In file order; each item is freed right after its copy.
            FAttendanceCount = FTempAttList->TakeEach([&](TGridItem& Item) {
                const auto& Source = static_cast<const TAttendance&>(Item);
                // Counted from the source before it is freed. Attendances with 2, no list and 1
                // embedded disbursements add up to 3.
                FEmbeddedDisbCount += Source.Disbursements() ? Source.Disbursements()->Count() : 0;
                AttList->Add(nullptr, -1)->Assign(&Item);
            });
            FDisbursementCount = FTempDsbList->TakeEach([&](TGridItem& Item) { DisbList->Add(nullptr, -1)->Assign(&Item); });
        } catch (...) {
            if (Identifiers)
                Identifiers->Restore();
            Summary = QStringLiteral("The import was cancelled");
            // Freed here, ahead of the summary, instead of waiting for the scope to end.
            FTempAttList.reset();
            FTempDsbList.reset();
            ReportSummary(Summary);
            if (PartiesShowing)
                ImportUI->ShowParties();
            TheBill = nullptr;
            throw;
        }
    }
    // With 12 attendances, 3 embedded and 4 separate disbursements the text starts "12 Attendances
    // (with 3 Embedded Disbursements) and 4 Disbursements". The file name is appended after the
    // numbers are filled in, so a percent sign in it is left alone.
    if (!Result)
        Summary = QStringLiteral("The import was cancelled");
    else if (FEmbeddedDisbCount > 0)
        Summary = QStringLiteral("%1 Attendances (with %2 Embedded Disbursements) and %3 Disbursements input from file ")
                      .arg(FAttendanceCount)
                      .arg(FEmbeddedDisbCount)
                      .arg(FDisbursementCount)
                  + FFilename;
    else
        Summary = QStringLiteral("%1 Attendances and %2 Disbursements input from file ")
                      .arg(FAttendanceCount)
                      .arg(FDisbursementCount)
                  + FFilename;
    ReportSummary(Summary);
    if (PartiesShowing)
        ImportUI->ShowParties();
    TheBill = nullptr;
    return Result;
}

void TCMSIO::ReportSummary(const QString& Text)
{
    // FClock, when set, replaces the application's clock. The time is recorded even when nobody
    // listens to OnProgress.
    FLastReportTime = FClock ? FClock() : Karvell->Now();
    if (OnProgress)
        OnProgress(Text);
}

// Reads all rows into memory, closes the file, then adds one step per row. Returns false for
// another file type, no bill or a workbook that does not open; a cancel still returns true, since
// the steps already added stay.
bool TCMSIO::ImportProceduralSteps()
{
    if (FFileType != ftCSV && FFileType != ftXLS)
        return false;
    TBill* Bill = Current->Bill();
    if (!Bill)
        return false;
    UndoUI->CreateUserEdit(udImportWork, FFilename, QStringLiteral("SaveAll"), wtFiles);
    // Empty lists that serve only to let TRunScope raise the flags. They must be declared before
    // it, because it resets them when it ends.
    std::unique_ptr<TkrDataList> NoAtts, NoDisbs;
    TRunScope Scope(NoAtts, NoDisbs);
    // Guarantees that part 0 exists, as it takes every step that finds no better part.
    if (Bill->Parts()->Count() == 0)
        Bill->Parts()->Add(nullptr, -1);
    auto* Default = static_cast<TPart*>(Bill->Parts()->GetItem(0));
    FAbortImportCancel = false;
    FItemsAdded = 0;
    FLastReportTime = 0;
    int Count = 0;
    // Rows of two texts: the date and the description.
    QList<std::pair<QString, QString>> Rows;
    if (FFileType == ftCSV) {
        OpenCSVFile(FFilename);
        while (!EOFCSVFile()) {
            QString Line = ReadlineCSVFile();
            // A byte order mark left on the first line would keep its "Date" heading from being
            // recognised below.
            StripBOM(Line);
            // A line used up by its first field gives an empty description; a blank line gives two
            // empty texts and is skipped later.
            const QString Date = Line.isEmpty() ? QString() : NextCSVField(Line);
            const QString Description = Line.isEmpty() ? QString() : NextCSVField(Line);
            Rows.append({Date, Description});
        }
        Close_File();
    } else {
        TExcelFile* Xls = OpenXLSFile(FFilename);
        if (!Xls)
            return false;
        // Reads the first sheet, whichever one was active when the workbook was saved.
        Xls->SetActiveSheet(1);
        for (int Row = 1; Row <= Xls->RowCount(); ++Row)
            Rows.append({GetFlexcelString(*Xls, Row, 1).trimmed(), GetFlexcelString(*Xls, Row, 2).trimmed()});
        Close_File();
    }
    for (int i = 0; i < Rows.size() && !FAbortImportCancel; ++i) {
        const auto& [DateText, Description] = Rows[i];
        // Only the first row can be a heading, in any letter case.
        if (i == 0 && DateText.compare(u"Date", Qt::CaseInsensitive) == 0)
            continue;
        // A row with just one of the two texts still becomes a step.
        if (DateText.isEmpty() && Description.isEmpty())
            continue;
        // The parsed date serves only to find the part; the step receives the text as the file has
        // it.
        TkrDate Date;
        Date.SetDateStr(DateText);
        TPart* Target = Default;
        if (FAssignToParts)
            for (int p = 0; p < Bill->Parts()->Count(); ++p) {
                auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(p));
                // The first match in bill order wins: a date within both the second and third
                // parts goes to the second.
                if (Part->DateIsInRange(Date, false)) {
                    Target = Part;
                    break;
                }
            }
        auto* Step = static_cast<TProceduralStep*>(Target->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDate(DateText);
        Step->SetDescription(Description);
        // Counted before progress is asked, so a cancel at the third step reports 3, matching what
        // is in the bill.
        ++Count;
        if (!ItemProgress())
            FAbortImportCancel = true;
    }
    if (!ReportProgress())
        FAbortImportCancel = true;
    QString Message;
    if (FAbortImportCancel)
        // The steps read before the cancel stay: say how many.
        Message = Count == 1 ? QStringLiteral("The import was cancelled after 1 procedural step; they remain in the bill.")
                             : QStringLiteral("The import was cancelled after %1 procedural steps; they remain in the bill.")
                                   .arg(Count);
    else
        Message = Count == 1 ? QStringLiteral("1 procedural step imported.")
                             : QString::number(Count) + QStringLiteral(" procedural steps imported.");
    ReportSummary(Message);
    return true;
}
