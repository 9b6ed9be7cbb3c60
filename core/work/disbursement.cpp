/*
 * Keeps one disbursement of a bill: its money, VAT, assessed figures, texts, dates and kind, which
 * may be a counsel's, an expert's or a court fee. Edits arrive through SaveCellData and the
 * setters, which ask before a kind is lost, store the value and tell the grid and the DisbUI
 * windows. Loading, Assign and Merge write most members directly and ask nothing. Amount and VAT
 * are stored in full and scaled by FPercentage when shown. The counsel link is only an index into
 * the owning bill's list, so the counsel's name, legal-aid flag and leader status are asked of the
 * bill.
 */
#include "core/work/disbursement.h"

#include "core/framework/ownercast.h"
#include "core/framework/readingitem.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/scan.h"
#include "core/framework/texthelpers.h"
#include "core/framework/timeentry.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "core/model/workhub.h"
#include "core/work/disbui.h"
#include "core/work/vat.h"

#include "core/framework/kroptions.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>

// The owners' defaults: a bill that holds no counsel yet.

TDisbursementBill::~TDisbursementBill() = default;
int TDisbursementBill::CounselAssignmentCount() const { return 0; }
// Returning false makes CounselLinkIn fall back on the disbursement's own legal-aid flag.
bool TDisbursementBill::CounselFromCA(int, bool&, bool&) const { return false; }
// SetCounselName knows this same text as "no counsel": entering it removes the link without an
// offer to create a counsel of that name.
QString TDisbursementBill::CounselNameFromCA(int) const { return QStringLiteral("Unassigned"); }
int TDisbursementBill::FindCAIndex(const QString&) const { return -1; }
bool TDisbursementBill::AddCounselNamed(const QString&) { return false; }
int TDisbursementBill::CAIndex(const QString&, int, TDisbursementBill*) { return -1; }
void TDisbursementBill::SetCounselIndex(TDisbursement&, bool, Currency, const QString&, const QString&) {}
void TDisbursementBill::AddCounselAssessedClaim1(int, Currency, Currency) {}
uint8_t TDisbursementBill::ShowCLSIP() const { return btAll; }
bool TDisbursementBill::GetDefaultIsCLS() const { return false; }
QString TDisbursementBill::GetContingentPhaseNameFromPhaseID(int) const { return QString(); }
int TDisbursementBill::GetContingentPhaseCodeFromName(const QString&, bool) { return 0; }
// Both counts are set although there is nothing to count, so the caller's variables do not keep
// older values.
void TDisbursementBill::SuccessFeeParts(int, int& Count, int& ExcludedCount) const
{
    Count = 0;
    ExcludedCount = 0;
}
void TDisbursementBill::CBCalcDisb(int, Currency, int, bool, const QString&) {}

TDisbursementPart::~TDisbursementPart() = default;
TDisbursementOwner::~TDisbursementOwner() = default;

namespace {

// The position is the TExpertWorkType value: ExpertWorkTypeStr indexes the table with it and
// SetExpertWorkTypeStr casts the position back. The value is also saved as a byte, so reordering
// the names would change the meaning of existing files.
const char* const DisbursementWorkTypeNames[] = {"Report", "Conference", "Joint Statement", "Disbursement"};
// Indexed by TCounselN260Type under the same rule; position 0 must stay the "None" entry.
const char* const DisbursementN260Names[] = {"None", "Advice", "Conference", "Documents", "Hearing"};

// Kind is a TKind cast to int by ConfirmKindChange, so 0, 1 and the rest must stay in step with
// that enum. The texts are fitted into the middle of a question, hence the small first letter and
// the article.
QString DisbursementKindText(int Kind)
{
    switch (Kind) {
    case 0: return QStringLiteral("a counsel's fee");
    case 1: return QStringLiteral("an expert's fee");
    default: return QStringLiteral("a court fee");
    }
}

// Only an outright Yes counts as consent; whatever else the prompt returns leaves the data alone.
bool DisbursementAskYes(const QString& Text, TPromptKind Kind)
{
    return Prompt().Ask(Text, Kind, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
        == TPromptAnswer::Yes;
}

// Joins Other into Text: an empty text takes it; a different text that is
// not already inside is appended after Separator (after a single blank
// when Text ends in a punctuation mark and Separator is ", ").
QString DisbursementJoin(const QString& Text, const QString& Other, const QString& Separator)
{
    if (Text.isEmpty())
        return Other;
    // Equality ignores case but the search inside Text does not. "Smith" with "SMITH" stays
    // "Smith", and "Smith Ltd" with "Smith" stays "Smith Ltd", while "Smith Ltd" with "SMITH"
    // becomes "Smith Ltd, SMITH".
    if (Other.isEmpty() || Text.compare(Other, Qt::CaseInsensitive) == 0 || Text.contains(Other))
        return Text;
    static const QString Punctuation = QStringLiteral("!,.:;?");
    if (Separator == QLatin1String(", ") && Punctuation.contains(Text.back()))
        return Text + QLatin1Char(' ') + Other;
    return Text + Separator + Other;
}

// The compiler builtin adds and reports overflow in one step, where a plain signed overflow would
// be undefined. 2147483647 + 1 therefore throws instead of giving a negative time.
int32_t DisbursementCheckedAdd(int32_t A, int32_t B, const char* What)
{
    int32_t Sum = 0;
    if (__builtin_add_overflow(A, B, &Sum))
        throw EkrException(QStringLiteral("The disbursements cannot be merged."),
                           QStringLiteral("%1: %2 + %3 exceeds the largest whole number.")
                               .arg(QLatin1String(What))
                               .arg(A)
                               .arg(B));
    return Sum;
}

} // namespace

const TkrClassInfo& TDisbursement::StaticClass()
{
    return kr::ClassInfoFor<TDisbursement, TKRWork>("TDisbursement");
}
const TkrClassInfo& TDisbursement::ClassType() const { return StaticClass(); }

TDisbursement::TDisbursement(TGridObject* aParent)
    : TKRWork(aParent)
{
    // An item a list makes to read takes its legal-aid flag, phase and task
    // from the file: working out the defaults would only be overwritten.
    if (!kr::MakingItemToRead(aParent))
        SetDefaults();
    // Runs for items being read as well as for new ones; the destructor sends the same notice.
    DisbUI->UpdatePartDisbs();
}

// Writes FCLS directly, so building an item is not reported as a change of the flag. Under a
// success fee the flag is off whatever the bill shows. Without a suitable current bill it keeps
// its initial value.
void TDisbursement::SetDefaults()
{
    // The counsel link is already -1 here, so the legal-aid test sees no
    // counsel (the entered flag is still false).
    if (!CLS())
        SetDefaultPhaseAndTask();
    // The phase and task of an owning attendance and the routine task of an
    // owning party work come with those classes.
    if (FindOwner(u"TSuccessFee"))
        FCLS = false;
    else if (auto* Bill = dynamic_cast<TDisbursementBill*>(WorkUI->CurrentBill())) {
        // The current bill of WorkUI is asked here, not OwningBill(). A bill showing both kinds
        // supplies its own default, a legal-aid bill forces the flag on, and any other view forces
        // it off.
        switch (Bill->ShowCLSIP()) {
        case btAll: FCLS = Bill->GetDefaultIsCLS(); break;
        case btCLS: FCLS = true; break;
        default: FCLS = false; break;
        }
    }
}

TDisbursement::~TDisbursement()
{
    DisbUI->UpdatePartDisbs();
}

// Money

Currency TDisbursement::Scaled(Currency Stored) const
{
    // The VAT helper serves as a plain percentage calculation: 200.00 stored at 25 percent reads
    // as 50.00. The stored sum stays as it is, so a later change of percentage loses nothing.
    return RoundMoney(kr::VatAtRate(Stored, FPercentage));
}

void TDisbursement::RefreshAmountColumns()
{
    UI->UpdateVisibleColumn(cgcDisbs);
    DisbUI->UpdateDisbTotalsWindows();
}

// The new value is compared with the stored amount, not the scaled one. Entering the same figure
// again returns at once, so it neither asks nor destroys the expert breakdown.
void TDisbursement::SetAmount(Currency Value)
{
    if (FAmount == Value)
        return;
    if (HasExpertCostBreakdown()
        && !DisbursementAskYes(
            QStringLiteral("You have recorded detailed expert fees for this disbursement. If you change the "
                           "overall disbursement value the detailed expert fees will be lost.\n\n"
                           "Do you want to continue?"),
            TPromptKind::Warning))
        return;
    UI->StopCalcThread();
    // The four costs have to go because they would no longer add up to the amount. This also
    // clears costs left over on an item whose expert flag is off, for which no question was asked.
    FExpertPrepCost = FExpertCourtCost = FExpertTravelCosts = FExpertOtherCosts = Currency();
    SetField(FAmount, Value, cgcAmount);
    RefreshAmountColumns();
    DisbUI->UpdateDisbsColType(cgcAmount);
}

void TDisbursement::SetVAT(Currency Value)
{
    if (!SetField(FVAT, Value, cgcVAT))
        return;
    RefreshAmountColumns();
    DisbUI->UpdateDisbsColType(cgcVAT);
}

// Field is one of this item's four cost members. The amount always follows as their sum: with
// 300.00 for preparation and 200.00 for court it is 500.00, and clearing the court cost brings it
// to 300.00.
void TDisbursement::SetExpertCost(Currency& Field, Currency Value, TkrGridCol ColType)
{
    if (Field == Value)
        return;
    // Setting a cost to zero asks nothing here, as it does not by itself turn the item into an
    // expert's fee. That happens in RecalcAmountFromExpertCosts once the sum is not zero.
    if (!Value.IsZero() && !ConfirmDropCounselFee())
        return;
    SetField(Field, Value, ColType);
    RecalcAmountFromExpertCosts();
    FieldUpdated(cgcAmount);
    DisbUI->UpdateDisbsColType(ColType);
    DisbUI->UpdateDisbsColType(cgcAmount);
}

void TDisbursement::SetExpertPrepCost(Currency Value) { SetExpertCost(FExpertPrepCost, Value, cgcExpertPrepCost); }
void TDisbursement::SetExpertCourtCost(Currency Value) { SetExpertCost(FExpertCourtCost, Value, cgcExpertCourtCost); }
void TDisbursement::SetExpertTravelCosts(Currency Value)
{
    SetExpertCost(FExpertTravelCosts, Value, cgcExpertTravelCosts);
}
void TDisbursement::SetExpertOtherCosts(Currency Value)
{
    SetExpertCost(FExpertOtherCosts, Value, cgcExpertOtherCosts);
}

// A rate, unlike a cost, marks the item as an expert's fee even when it is set to zero. No amount
// is worked out from it: FAmount comes from the costs alone.
void TDisbursement::SetExpertRate(Currency& Field, Currency Value, TkrGridCol ColType)
{
    if (Field == Value)
        return;
    if (!ConfirmDropCounselFee())
        return;
    // Must come before SetExpertFees(true). With the link gone, ConfirmKindChange finds no
    // counsel's fee and does not put the counsel question a second time.
    ClearCounselLink();
    SetField(Field, Value, ColType);
    SetExpertFees(true);
    FieldUpdated(cgcAmount);
    DisbUI->UpdateDisbsColType(ColType);
    DisbUI->UpdateDisbsColType(cgcAmount);
}

void TDisbursement::SetExpertPrepRate(Currency Value) { SetExpertRate(FExpertPrepRate, Value, cgcExpertPrepRate); }
void TDisbursement::SetExpertCourtRate(Currency Value) { SetExpertRate(FExpertCourtRate, Value, cgcExpertCourtRate); }

void TDisbursement::SetPercentage(Currency Value)
{
    if (!SetField(FPercentage, Value, cgcPercentage))
        return;
    // The stored amount and VAT are untouched, but both cells show scaled figures and have to be
    // redrawn. The assessed figures are shown unscaled and need no notice.
    FieldUpdated(cgcAmount);
    FieldUpdated(cgcVAT);
}

void TDisbursement::SetAssessedAmount(Currency Value)
{
    if (SetField(FAssessedAmount, Value, cgcAssessedDisb))
        DisbUI->UpdateDisbsColType(cgcAssessedDisb);
}

void TDisbursement::SetAssessedVAT(Currency Value)
{
    if (SetField(FAssessedVat, Value, cgcAssessedDisbVat))
        DisbUI->UpdateDisbsColType(cgcAssessedDisbVat);
}

// Text entry rebuilds the legal-aid claim's assessed lines, which SetAssessedAmount does not do,
// so code that sets many items can rebuild once at the end. The cast crosses from the bill
// interface to TKRWork and yields null when there is no owning bill.
void TDisbursement::SetAssessedAmountStr(const QString& Value)
{
    SetAssessedAmount(StrToMoney(Value));
    DisbUI->UpdateAssDisbs(dynamic_cast<TKRWork*>(OwningBill()));
}

void TDisbursement::SetAssessedVATStr(const QString& Value)
{
    SetAssessedVAT(StrToMoney(Value));
    DisbUI->UpdateAssDisbs(dynamic_cast<TKRWork*>(OwningBill()));
}

// Writes FAmount directly because SetAmount would ask about the breakdown and then wipe the very
// costs being added up. A zero sum still replaces the amount but leaves the item's kind alone.
void TDisbursement::RecalcAmountFromExpertCosts()
{
    UI->StopCalcThread();
    FAmount = FExpertPrepCost + FExpertCourtCost + FExpertTravelCosts + FExpertOtherCosts;
    if (!FAmount.IsZero()) {
        ClearCounselLink();
        SetExpertFees(true);
    }
    DataChanged();
    UI->UpdateVisibleColumn(cgcAmount);
    RefreshAmountColumns();
    DisbUI->UpdateDisbsColType(cgcAmount);
}

bool TDisbursement::HasExpertCostBreakdown() const
{
    // Each cost is tested by itself, so 100.00 and -100.00 still count as a breakdown although
    // they cancel out. Costs kept on an item that is no longer an expert's fee do not count.
    return FExpertFees
        && !(FExpertPrepCost.IsZero() && FExpertCourtCost.IsZero() && FExpertTravelCosts.IsZero()
             && FExpertOtherCosts.IsZero());
}

// Kinds and links

bool TDisbursement::ConfirmKindChange(TKind NewKind)
{
    // Indexed by TKind as a number, so the entries must follow the enum's order. Each row of Order
    // lists the other two kinds, in the order they are asked about.
    const bool Has[] = {Counsel(), FExpertFees, FCourtFees};
    const TKind Order[3][2] = {
        {TKind::Expert, TKind::CourtFee},
        {TKind::Counsel, TKind::CourtFee},
        {TKind::Counsel, TKind::Expert},
    };
    // Undo and redo repeat a choice already made, so they must pass without a question. In other
    // cases all questions come before the first write, and a refusal leaves the item as it was.
    if (!WorkUI->UndoRedoInProgress()) {
        for (const TKind Current : Order[static_cast<int>(NewKind)]) {
            if (!Has[static_cast<int>(Current)])
                continue;
            const QString Kind = DisbursementKindText(static_cast<int>(Current));
            const QString New = DisbursementKindText(static_cast<int>(NewKind));
            if (!DisbursementAskYes(QStringLiteral("This disbursement is marked as ") + Kind
                                        + QStringLiteral(". If you assign it as ") + New
                                        + QStringLiteral(" it will no longer be considered ") + Kind
                                        + QStringLiteral(". Do you want to continue?"),
                                    TPromptKind::Warning))
                return false;
        }
    }
    UI->StopCalcThread();
    // Only the marks of the other kinds are cleared here, without their setters. Setting the new
    // kind's own mark and redrawing the columns is left to the caller. The authority to exceed the
    // rate goes together with the expert flag, since it means nothing without it.
    switch (NewKind) {
    case TKind::Counsel:
        FExpertFees = false;
        FExpertAuthorityToExceedRate = false;
        FCourtFees = false;
        break;
    case TKind::Expert:
        FCounselAssignmentIndex = -1;
        FCourtFees = false;
        break;
    case TKind::CourtFee:
        FCounselAssignmentIndex = -1;
        FExpertFees = false;
        FExpertAuthorityToExceedRate = false;
        break;
    }
    return true;
}

// Asks only; the caller removes the link. The bare index is tested, so a link lying beyond the
// bill's list is asked about too. Every answer other than No lets the change go on.
bool TDisbursement::ConfirmDropCounselFee()
{
    if (FCounselAssignmentIndex < 0 || WorkUI->UndoRedoInProgress())
        return true;
    return Prompt().Ask(QStringLiteral("This disbursement is a Counsel's Fee. If you assign it to an Expert, its "
                                       "Counsel's Fee status will be removed. Do you want to do this?"),
                        TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
        != TPromptAnswer::No;
}

// Setting -1 raises no question, so a caller that needs the user's consent must get it first, as
// the expert setters do through ConfirmDropCounselFee.
void TDisbursement::ClearCounselLink()
{
    SetCounselAssignmentIndex(-1);
    UI->UpdateVisibleColumn(cgcCounsel);
}

// The caller supplies the count of counsel, and the valid indices run from 0 to one below it: with
// a count of 2, index 2 is not a counsel.
TDisbursement::TCounselLink TDisbursement::CounselLinkIn(const TDisbursementBill* Bill, int CounselCount) const
{
    TCounselLink Link;
    Link.Counsel = Bill && FCounselAssignmentIndex >= 0 && FCounselAssignmentIndex < CounselCount;
    Link.CLS = FCLS;
    bool IsCLS = false;
    bool IsLeader = false;
    // The legal-aid flag is taken whenever the bill knows the index, whereas leader status also
    // needs the index to lie within the count.
    if (FCounselAssignmentIndex >= 0 && Bill && Bill->CounselFromCA(FCounselAssignmentIndex, IsCLS, IsLeader)) {
        Link.CLS = IsCLS;
        Link.Leader = Link.Counsel && IsLeader;
    }
    return Link;
}

bool TDisbursement::Counsel() const
{
    const TDisbursementBill* Bill = OwningBill();
    return Bill && FCounselAssignmentIndex >= 0 && FCounselAssignmentIndex < Bill->CounselAssignmentCount();
}

// A linked counsel's legal-aid flag overrides the item's own. FCLS still answers when there is no
// owning bill or the bill does not know the index.
bool TDisbursement::CLS() const
{
    if (FCounselAssignmentIndex < 0)
        return FCLS;
    const TDisbursementBill* Bill = OwningBill();
    // A count of 0 will do because only the CLS member is used, and that does not depend on the
    // count.
    return CounselLinkIn(Bill, 0).CLS;
}

bool TDisbursement::LeadingCounsel() const
{
    const TDisbursementBill* Bill = OwningBill();
    return Bill && CounselLinkIn(Bill, Bill->CounselAssignmentCount()).Leader;
}

QString TDisbursement::CounselName() const
{
    const TDisbursementBill* Bill = OwningBill();
    return Bill ? Bill->CounselNameFromCA(FCounselAssignmentIndex) : QString();
}

// While a counsel is linked, CLS() answers from the bill, so a value stored here shows only once
// the link is gone or the bill cannot resolve it.
void TDisbursement::SetCLS(bool Value)
{
    SetField(FCLS, Value, cgcProperties);
}

// A link may be refused by the user, which leaves the old one in place; removing it with -1 is not
// questioned. Linking a counsel switches the expert flag off but keeps the expert costs, which
// then no longer count as a breakdown.
void TDisbursement::SetCounselAssignmentIndex(int32_t Value)
{
    if (FCounselAssignmentIndex == Value)
        return;
    if (Value >= 0 && !ConfirmKindChange(TKind::Counsel))
        return;
    SetField(FCounselAssignmentIndex, Value);
    if (Value >= 0)
        SetExpertFees(false);
    UI->UpdateVisibleColumn(cgcCounsel);
    UI->UpdateVisibleColumn(cgcProperties);
}

// Makes the same changes as a confirmed link but puts no questions, because a conversion has no
// user's choice to confirm. It also clears the other kinds when the index is already the one
// given.
void TDisbursement::LinkCounselForConversion(int32_t CA)
{
    UI->StopCalcThread();
    if (CA >= 0) {
        FExpertFees = false;
        FExpertAuthorityToExceedRate = false;
        FCourtFees = false;
    }
    SetField(FCounselAssignmentIndex, CA);
    UI->UpdateVisibleColumn(cgcCounsel);
    UI->UpdateVisibleColumn(cgcProperties);
}

// A name the bill does not know may be created on request. If the user declines, or the counsel
// cannot be added, the index stays -1 and the existing link is removed. During undo and redo
// nothing is created.
void TDisbursement::SetCounselName(const QString& Value)
{
    TDisbursementBill* Bill = OwningBill();
    if (!Bill)
        return;
    int Index = Bill->FindCAIndex(Value);
    if (Index < 0 && Value != QLatin1String("Unassigned") && !WorkUI->UndoRedoInProgress()
        && DisbursementAskYes(QStringLiteral("Do you want to create the Counsel \"") + Value + QStringLiteral("\"?"),
                              TPromptKind::Information)) {
        // Recorded before the counsel is added, so the undo entry precedes the change it
        // describes.
        DisbUI->RecordAutoCreateCounsel(Value);
        if (Bill->AddCounselNamed(Value))
            DisbUI->CounselListChanged();
        // The name is looked up again because the first search ran before the counsel existed.
        Index = Bill->FindCAIndex(Value);
    }
    SetCounselAssignmentIndex(Index);
}

// This method and SetExpertAuthorityToExceedRate call each other, here with false and there with
// true. The equality test at the top of each ends the exchange.
void TDisbursement::SetExpertFees(bool Value)
{
    if (FExpertFees == Value)
        return;
    if (Value && !ConfirmKindChange(TKind::Expert))
        return;
    if (!SetField(FExpertFees, Value, cgcProperties))
        return;
    if (Value)
        SetCounselAssignmentIndex(-1);
    else
        SetExpertAuthorityToExceedRate(false);
    // ConfirmKindChange removes the counsel link without redrawing anything, so the counsel cell
    // is refreshed here. The work type cell changes too, as its text is empty while the expert
    // flag is off.
    FieldUpdated(cgcCounsel);
    FieldUpdated(cgcExpertWorkType);
}

void TDisbursement::SetExpertAuthorityToExceedRate(bool Value)
{
    if (FExpertAuthorityToExceedRate == Value)
        return;
    if (!ConfirmDropCounselFee())
        return;
    if (Value) {
        SetExpertFees(true);
        // The user may have refused to turn a court fee into an expert's fee; the authority must
        // then not be set.
        if (!FExpertFees)
            return;
    }
    SetField(FExpertAuthorityToExceedRate, Value);
}

void TDisbursement::SetCourtFees(bool Value)
{
    if (FCourtFees == Value)
        return;
    // Clearing the mark needs no question, because no other kind is lost by it.
    if (Value && !ConfirmKindChange(TKind::CourtFee))
        return;
    SetField(FCourtFees, Value);
    UI->UpdateVisibleColumn(cgcCounsel);
    UI->UpdateVisibleColumn(cgcProperties);
}

// Other fields

void TDisbursement::SetInvoice(bool Value) { SetField(FInvoice, Value, cgcProperties); }
void TDisbursement::SetPaid(bool Value) { SetField(FPaid, Value, cgcProperties); }
void TDisbursement::SetReceipt(bool Value) { SetField(FReceipt, Value, cgcProperties); }

bool TDisbursement::SetTextField(QString TDisbTexts::*Field, const QString& Value, TkrGridCol ColType)
{
    // Field picks one of the texts in the on-demand block. Comparing through Get first means an
    // unchanged text returns before Edit could make the block. The result tells the caller whether
    // anything changed.
    if (Value == FTexts.Get().*Field)
        return false;
    // The block may be made here: nothing may read the item meanwhile.
    UI->StopCalcThreadFor(this);
    return SetField(FTexts.Edit().*Field, Value, ColType);
}

void TDisbursement::SetInvoiceNo(const QString& Value) { SetTextField(&TDisbTexts::InvoiceNo, Value, cgcInvoiceNo); }

void TDisbursement::SetDisbTypeOther(const QString& Value)
{
    SetTextField(&TDisbTexts::DisbTypeOther, Value, cgcDisbTypeOther);
}

void TDisbursement::SetExplanation(const QString& Value)
{
    SetTextField(&TDisbTexts::Explanation, Value, cgcExplanation);
}

void TDisbursement::SetCounselN260Type(TCounselN260Type Value) { SetField(FCounselN260Type, Value, cgcCounselN260Type); }

void TDisbursement::SetPayee(const QString& Value)
{
    // The text is expanded before it is compared and stored, so the item holds the expansion and
    // not what was typed. The window is told only when that result differs from the present payee.
    if (SetTextField(&TDisbTexts::Payee, Karvell->ExpandString(Value, this), cgcPayee))
        DisbUI->UpdateDisbsColType(cgcPayee);
}

// The date object is changed in place, with no comparison, so the columns are refreshed even when
// the same date is entered again.
void TDisbursement::SetDatePaidStr(const QString& Value)
{
    FDatePaid.SetDateStr(Value);
    FieldUpdated(cgcDatepaid);
    DisbUI->UpdateDisbsColType(cgcDatepaid);
}

void TDisbursement::SetInvoiceDateStr(const QString& Value)
{
    FInvoiceDate.SetDateStr(Value);
    FieldUpdated(cgcInvoiceDate);
    DisbUI->UpdateDisbsColType(cgcInvoiceDate);
}

// Keeps at most 100 characters: a text of 101 is cut to its first 97 plus three dots. Store is
// used instead of SetTextField so that no field update is reported.
void TDisbursement::SetLocation(const QString& Value)
{
    // Set by the data-check searches; never a change of the file.
    FTexts.Store(&TDisbTexts::Location, Value.size() > 100 ? Value.left(97) + QStringLiteral("...") : Value);
}

// Choosing a group drops any counsel link without asking, even if the group is the one already
// set. "medical" is stored in the listed spelling "Medical"; a group that is not listed is stored
// as typed.
void TDisbursement::SetDisbGroup(const QString& Value)
{
    ClearCounselLink();
    SetTextField(&TDisbTexts::DisbGroup, DisbUI->CheckDisbGroup(Value), cgcDisbGroup);
}

void TDisbursement::SetDisbType(const QString& Value)
{
    ClearCounselLink();
    // No group is passed, so types of every group are searched: "courier (Preset)" is stored as
    // "Courier" whatever DisbGroup holds.
    SetTextField(&TDisbTexts::DisbType, DisbUI->CheckDisbType(Value, QString()), cgcDisbType);
}

void TDisbursement::SetExpertTime(int32_t Value)
{
    if (SetField(FExpertTime, Value, cgcExpertTime))
        DisbUI->UpdateDisbsColType(cgcExpertTime);
}

void TDisbursement::SetExpertWorkType(TExpertWorkType Value)
{
    // The same type is let through while the expert flag is off, so picking "Report" on an
    // ordinary item still marks it as an expert's fee.
    if (FExpertWorkType == Value && FExpertFees)
        return;
    SetField(FExpertWorkType, Value, cgcExpertWorkType);
    SetExpertFees(true);
}

void TDisbursement::SetDescription(const QString& Value)
{
    // The stored texts before and after are compared, not Value, so the paid check runs only if
    // the base class really stored something different.
    const QString Before = Description();
    TKRWork::SetDescription(Value);
    if (Description() != Before)
        MarkPaidFromDescription();
}

// The flag is only ever switched on here: taking the word out of the description again leaves the
// item paid.
void TDisbursement::MarkPaidFromDescription()
{
    // The word itself: "Unpaid invoice" and "prepaid" are no payment.
    static const QRegularExpression PaidWord(QStringLiteral("\\bPAID\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (PaidWord.match(Description()).hasMatch())
        SetPaid(true);
}

// Texts

QString TDisbursement::AmountCurrStr() const { return MoneyToCurrencyStr(Amount()); }
QString TDisbursement::VATCurrStr() const { return MoneyToCurrencyStr(VAT()); }
// The Active texts give the figure as stored, which is what an edit has to start from, while the
// two above them give the scaled one.
QString TDisbursement::ActiveAmountCurrStr() const { return MoneyToCurrencyStr(FAmount); }
QString TDisbursement::ActiveVatCurrStr() const { return MoneyToCurrencyStr(FVAT); }
QString TDisbursement::AssessedAmountCurrStr() const { return MoneyToCurrencyStr(FAssessedAmount); }
QString TDisbursement::AssessedVATCurrStr() const { return MoneyToCurrencyStr(FAssessedVat); }

namespace {
// Zero gives an empty text, so expert fields that were not filled in look blank instead of showing
// 0.00.
QString ExpertMoneyText(Currency Value) { return Value.IsZero() ? QString() : Value.ToFixedText(2); }
} // namespace

QString TDisbursement::ExpertPrepRateStr() const { return ExpertMoneyText(FExpertPrepRate); }
// The text setters go through the setters taking money, so the counsel question and the kind
// change apply to typed values too.
void TDisbursement::SetExpertPrepRateStr(const QString& Value) { SetExpertPrepRate(StrToMoney(Value)); }
QString TDisbursement::ExpertCourtRateStr() const { return ExpertMoneyText(FExpertCourtRate); }
void TDisbursement::SetExpertCourtRateStr(const QString& Value) { SetExpertCourtRate(StrToMoney(Value)); }
QString TDisbursement::ActiveExpertPrepCostStr() const { return ExpertMoneyText(FExpertPrepCost); }
void TDisbursement::SetExpertPrepCostStr(const QString& Value) { SetExpertPrepCost(StrToMoney(Value)); }
QString TDisbursement::ActiveExpertCourtCostStr() const { return ExpertMoneyText(FExpertCourtCost); }
void TDisbursement::SetExpertCourtCostStr(const QString& Value) { SetExpertCourtCost(StrToMoney(Value)); }
QString TDisbursement::ActiveExpertTravelCostsStr() const { return ExpertMoneyText(FExpertTravelCosts); }
void TDisbursement::SetExpertTravelCostsStr(const QString& Value) { SetExpertTravelCosts(StrToMoney(Value)); }
QString TDisbursement::ActiveExpertOtherCostsStr() const { return ExpertMoneyText(FExpertOtherCosts); }
void TDisbursement::SetExpertOtherCostsStr(const QString& Value) { SetExpertOtherCosts(StrToMoney(Value)); }

void TDisbursement::SetAmountStr(const QString& Value) { SetAmount(StrToMoney(Value)); }
void TDisbursement::SetVATStr(const QString& Value) { SetVAT(StrToMoney(Value)); }

QString TDisbursement::PercentageStr() const
{
    return FPercentage.ToPlainText(0);
}

void TDisbursement::SetPercentageStr(const QString& Value)
{
    // An empty entry means the whole amount. A percent sign and everything after it is cut off, so
    // "50% share" reads as 50.
    QString Text = Value.isEmpty() ? QStringLiteral("100") : Value;
    if (const qsizetype Sign = Text.indexOf(QLatin1Char('%')); Sign >= 0)
        Text.truncate(Sign);
    // A leading slash asks for an equal share: "/4" has a raw value of 40000, and 10000000000 /
    // 40000 = 250000, which is 25 percent. "/0" or a text that is no number falls through to the
    // plain conversion below.
    if (Text.startsWith(QLatin1Char('/'))) {
        Currency N;
        if (Currency::TryParsePlain(QStringView(Text).mid(1), N) && !N.IsZero()) {
            // 100 x 100000000 / (n in ten-thousandths): a third is 33.3333.
            const long double Raw = 1e10L / static_cast<long double>(N.Raw());
            SetPercentage(Currency::FromRaw(static_cast<int64_t>(std::llround(Raw))));
            return;
        }
    }
    SetPercentage(StrToMoney(Text));
}

QString TDisbursement::ExpertTimeStr() const
{
    return UnitsToHMM(FExpertTime);
}

void TDisbursement::SetExpertTimeStr(const QString& Value)
{
    SetExpertTime(StrToUnits(Value, false));
}

QString TDisbursement::ExpertWorkTypeStr() const
{
    // The bound protects the table: the work type is read from XML as a bare byte and may lie
    // outside the enum.
    if (!FExpertFees || FExpertWorkType > ewtDisbursement)
        return QString();
    return QString::fromLatin1(DisbursementWorkTypeNames[FExpertWorkType]);
}

void TDisbursement::SetExpertWorkTypeStr(const QString& Value)
{
    // A text that matches no name leaves both the type and the expert flag unchanged.
    for (int i = 0; i < 4; ++i)
        if (Value.compare(QLatin1String(DisbursementWorkTypeNames[i]), Qt::CaseInsensitive) == 0) {
            SetExpertWorkType(static_cast<TExpertWorkType>(i));
            return;
        }
}

QString TDisbursement::CounselN260TypeStr() const
{
    // Shown for counsel only, and the upper bound guards the table against a byte read from a
    // file.
    if (!Counsel() || FCounselN260Type > cntHearing)
        return QString();
    return QString::fromLatin1(DisbursementN260Names[FCounselN260Type]);
}

void TDisbursement::SetCounselN260TypeStr(const QString& Value)
{
    // Unlike the work type, an unknown text resets the value to none, and the comparison heeds
    // case: "hearing" gives none, "Hearing" is found.
    TCounselN260Type Type = cntNone;
    for (int i = 1; i < 5; ++i)
        if (Value == QLatin1String(DisbursementN260Names[i]))
            Type = static_cast<TCounselN260Type>(i);
    SetCounselN260Type(Type);
}

// Status

bool TDisbursement::GetExcluded() const
{
    // The item's own state comes first, then the nearest owner that can exclude disbursements.
    // Owners further out are not asked from here.
    if (TKRWork::GetExcluded())
        return true;
    const auto* Owner = kr::NearestOwner<TDisbursementOwner>(this);
    return Owner && Owner->DisbursementsExcluded();
}

bool TDisbursement::Exporting() const
{
    // A negative recoverability keeps an item out of the export unless it is legal aid.
    return TKRWork::Exporting() && (Recoverability() >= 0 || CLS());
}

bool TDisbursement::IsSolicitorClient() const
{
    return TKRWork::IsSolicitorClient() && !CLS();
}

bool TDisbursement::AttractsVAT() const
{
    const TDisbursementPart* Part = OwningPart();
    // Needs VAT on the item itself and a part whose VAT is effectively enabled; an item outside a
    // part attracts none.
    return Part && !FVAT.IsZero() && Part->VAT() && Part->VAT()->EffectivelyEnabled();
}

bool TDisbursement::VatIsAt(Currency Rate) const
{
    // With no VAT, or a rate of zero, there is nothing to tell apart and the answer is yes.
    // Otherwise the rate is worked back from the stored sums: 35.00 on 200.00 is 17.5 percent.
    if (FVAT.IsZero() || Rate.IsZero())
        return true;
    // VAT on nothing is at no rate.
    if (FAmount.IsZero())
        return false;
    return SameMoney(Rate, Currency::FromDouble(FVAT / FAmount * 100.0));
}

double TDisbursement::EffectiveDate() const
{
    // The invoice date is preferred, and the payment date serves only when there is no invoice
    // date.
    return FInvoiceDate.IsBlankDate() ? FDatePaid.EarliestDate() : FInvoiceDate.EarliestDate();
}

bool TDisbursement::GetIsBlank() const
{
    // HasNoteList is tested first, so Notes() is called only where a list exists. A new field that
    // should keep an item from counting as blank has to be added to this chain.
    return Description().isEmpty() && Amount().IsZero() && !(HasNoteList() && Notes()->HasNotes()) && !DrawAttention()
        && !Estimated() && DisbGroup().isEmpty() && DisbType().isEmpty() && FExpertPrepRate.IsZero()
        && FExpertPrepCost.IsZero() && FExpertCourtRate.IsZero() && FExpertCourtCost.IsZero()
        && FExpertTravelCosts.IsZero() && FExpertOtherCosts.IsZero() && FExpertTime == 0;
}

// Operations

void TDisbursement::UpdateAll()
{
    // Announces the main columns at once, for code that has written the members directly, as Merge
    // does.
    for (const TkrGridCol Col : {cgcAmount, cgcDatepaid, cgcInvoiceDate, cgcPayee, cgcProperties, cgcVAT,
                                 cgcAssessedDisb, cgcAssessedDisbVat})
        FieldUpdated(Col);
    DataChanged();
    for (const TkrGridCol Col : {cgcAmount, cgcDatepaid, cgcInvoiceDate, cgcPayee, cgcVAT})
        DisbUI->UpdateDisbsColType(Col);
    for (const TkrGridCol Col : {cgcDisbs, cgcAssessedDisb, cgcAssessedDisbVat})
        UI->UpdateVisibleColumn(Col);
}

void TDisbursement::ConvertCounselFees()
{
    // The flag is set only by LoadFromStream. The bill finds or makes the counsel, so the item
    // must already have its owning bill when this runs.
    if (!FOldCounsel)
        return;
    if (TDisbursementBill* Bill = OwningBill())
        Bill->SetCounselIndex(*this, CLS(), Currency(), QString(), QString());
}

// Used when the bill's counsel list changes. With Decrement, NewIndex is still in the old
// numbering: if counsel 1 is removed in favour of 3, an item at 1 becomes 3 and then 2, the place
// counsel 3 moves to. An item at 2 becomes 1, and a NewIndex of -1 stays -1.
void TDisbursement::ReassignCounselAssignment(int32_t OldIndex, int32_t NewIndex, bool Decrement)
{
    UI->StopCalcThread();
    if (FCounselAssignmentIndex == OldIndex)
        FCounselAssignmentIndex = NewIndex;
    if (Decrement && FCounselAssignmentIndex > OldIndex)
        --FCounselAssignmentIndex;
}

void TDisbursement::MarkAssessedAsDrawn(bool Overwrite)
{
    if (Excluded())
        return;
    // Without Overwrite the assessed amount alone decides whether both figures are filled. They
    // take the scaled amount and VAT. The legal-aid claim is not rebuilt here.
    if (Overwrite || FAssessedAmount.IsZero()) {
        SetAssessedAmount(Amount());
        SetAssessedVAT(VAT());
    }
}

void TDisbursement::UpdatePTA(bool DoPhase, bool DoTask, bool, int32_t FromPhase, int32_t ToPhase,
                              const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                              const QString& ToActivity)
{
    // The third switch is ignored and false is handed on, whatever the caller asked for.
    TKRWork::UpdatePTA(DoPhase, DoTask, false, FromPhase, ToPhase, FromTask, ToTask, FromActivity, ToActivity);
}

// Grid row

QString TDisbursement::DataString(int ColType, bool IsActive, bool Raw)
{
    // Raw output gets the scaled figure as plain text. With 200.00 stored at 50 percent, a resting
    // cell shows 100.00 but the active one shows 200.00; editing the scaled figure would store
    // 100.00 and have it halved again. A scaled zero opens as an empty cell.
    const auto MoneyCell = [&](Currency Scaled, Currency Stored) {
        if (Raw)
            return Scaled.ToFixedText(2);
        if (!IsActive)
            return MoneyToCurrencyStr(Scaled);
        return Scaled.IsZero() ? QString() : MoneyToCurrencyStr(Stored);
    };
    switch (ColType) {
    // A disbursement has its invoice date in the general date column, and SaveCellData writes that
    // column back to the same member.
    case cgcDate: return FInvoiceDate.DateStr();
    case cgcAmount: return MoneyCell(Amount(), FAmount);
    case cgcVAT: return MoneyCell(VAT(), FVAT);
    case cgcCLS: return CLSStr();
    case cgcCounsel: return CounselName();
    case cgcPayee: return Payee();
    case cgcInvoiceNo: return InvoiceNo();
    case cgcLocation: return Location();
    case cgcDisbGroup: return DisbGroup();
    case cgcDisbType: return DisbType();
    case cgcDisbTypeOther: return DisbTypeOther();
    case cgcExplanation: return Explanation();
    case cgcPaid: return PaidStr();
    case cgcInvoice: return InvoiceStr();
    case cgcReceipt: return ReceiptStr();
    case cgcInvoiceDate: return Raw ? FInvoiceDate.RawValue() : FInvoiceDate.DateStr();
    case cgcDatepaid: return Raw ? FDatePaid.RawValue() : FDatePaid.DateStr();
    case cgcExpertPrepRate: return FExpertPrepRate.ToFixedText(2);
    case cgcExpertCourtRate: return FExpertCourtRate.ToFixedText(2);
    case cgcExpertPrepCost: return (IsActive ? FExpertPrepCost : ExpertPrepCost()).ToFixedText(2);
    case cgcExpertCourtCost: return (IsActive ? FExpertCourtCost : ExpertCourtCost()).ToFixedText(2);
    case cgcExpertTravelCosts: return (IsActive ? FExpertTravelCosts : ExpertTravelCosts()).ToFixedText(2);
    case cgcExpertOtherCosts: return (IsActive ? FExpertOtherCosts : ExpertOtherCosts()).ToFixedText(2);
    case cgcPercentage: return PercentageStrEx();
    case cgcAssessedDisb: return Raw ? AssessedAmountStr() : MoneyToCurrencyStr(FAssessedAmount);
    case cgcAssessedDisbVat: return Raw ? AssessedVATStr() : MoneyToCurrencyStr(FAssessedVat);
    case cgcExpertTime: return ExpertTimeStr();
    case cgcExpertWorkType: return ExpertWorkTypeStr();
    case cgcCounselN260Type: return CounselN260TypeStr();
    default: return TKRWork::DataString(ColType, IsActive, Raw);
    }
}

// The counterpart of DataString. Each value goes through its setter, so a question may appear and
// a refusal leaves the cell's old value in place.
void TDisbursement::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcDate:
    case cgcInvoiceDate: SetInvoiceDateStr(Value); break;
    case cgcDatepaid: SetDatePaidStr(Value); break;
    case cgcAmount: SetAmountStr(Value); break;
    case cgcVAT: SetVATStr(Value); break;
    case cgcCLS: SetCLSStr(Value); break;
    case cgcCounsel: SetCounselName(Value); break;
    case cgcPayee: SetPayee(Value); break;
    case cgcInvoiceNo: SetInvoiceNo(Value); break;
    case cgcLocation: SetLocation(Value); break;
    case cgcDisbGroup: SetDisbGroup(Value); break;
    case cgcDisbType: SetDisbType(Value); break;
    case cgcDisbTypeOther: SetDisbTypeOther(Value); break;
    case cgcExplanation: SetExplanation(Value); break;
    case cgcPaid: SetPaidStr(Value); break;
    case cgcInvoice: SetInvoiceStr(Value); break;
    case cgcReceipt: SetReceiptStr(Value); break;
    case cgcExpertPrepRate: SetExpertPrepRate(StrToMoney(Value)); break;
    case cgcExpertCourtRate: SetExpertCourtRate(StrToMoney(Value)); break;
    case cgcExpertPrepCost: SetExpertPrepCost(StrToMoney(Value)); break;
    case cgcExpertCourtCost: SetExpertCourtCost(StrToMoney(Value)); break;
    case cgcExpertTravelCosts: SetExpertTravelCosts(StrToMoney(Value)); break;
    case cgcExpertOtherCosts: SetExpertOtherCosts(StrToMoney(Value)); break;
    case cgcPercentage: SetPercentageStr(Value); break;
    case cgcAssessedDisb: SetAssessedAmountStr(Value); break;
    case cgcAssessedDisbVat: SetAssessedVATStr(Value); break;
    case cgcExpertTime: SetExpertTimeStr(Value); break;
    case cgcExpertWorkType: SetExpertWorkTypeStr(Value); break;
    case cgcCounselN260Type: SetCounselN260TypeStr(Value); break;
    default: TKRWork::SaveCellData(ColType, Value); break;
    }
}

void TDisbursement::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TKRWork::PropertyIndices(ImageArray);
    const bool Columns = Karvell->Options().PropertiesInColumns();
    const bool Budget = Karvell->BudgetEdition();
    // With properties in columns, one that is off still adds an entry, so the icons after it keep
    // their places. Without columns it adds nothing.
    const auto Icon = [&](bool On, int Number) {
        if (On)
            ImageArray.append(Number);
        else if (Columns)
            ImageArray.append(43);
    };
    if (!Budget) {
        // One icon is chosen and the order of tests matters: legal aid wins over any
        // recoverability, then come 100 and above, 0 and -1, and the rest, such as 50, share the
        // last icon.
        if (CLS())
            ImageArray.append(Counsel() ? 49 : 3);
        else if (Recoverability() >= 100)
            ImageArray.append(54);
        else if (Recoverability() == 0)
            ImageArray.append(55);
        else if (Recoverability() == -1)
            ImageArray.append(67);
        else
            ImageArray.append(56);
    }
    Icon(FExpertFees, 33);
    if (!Budget)
        Icon(FExpertAuthorityToExceedRate, 53);
    Icon(FPaid, 19);
    Icon(FInvoice, 13);
    Icon(FReceipt, 2);
    Icon(FCourtFees, 64);
}

void TDisbursement::ScanStr()
{
    if (SkipScan())
        return;
    TKRWork::ScanStr();
    const bool Spelling = UI->Scan() && UI->Scan()->Operation() == scsopSpellCheck;
    UI->ScanStrGridItem(this, cgcInvoiceDate);
    UI->ScanStrGridItem(this, cgcDatepaid);
    // Invoice numbers are not words, so a spelling check passes over them while other scans
    // include them.
    if (!Spelling)
        UI->ScanStrGridItem(this, cgcInvoiceNo);
    for (const TkrGridCol Col : {cgcPayee, cgcDisbType, cgcDisbTypeOther, cgcExplanation})
        UI->ScanStrGridItem(this, Col);
}

void TDisbursement::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    TKRWork::FindReplace(Find, Replace, Options);
    // The user may have stopped the run while the base class fields were handled; nothing more
    // must change then.
    if (Options.Aborting)
        return;
    QString Text = InvoiceNo();
    ReplaceWithOptions(Text, Find, Replace, Options);
    SetTextField(&TDisbTexts::InvoiceNo, Text, cgcInvoiceNo);
    Text = Payee();
    ReplaceWithOptions(Text, Find, Replace, Options);
    // Stored through SetTextField, not SetPayee, so the replaced text is not expanded again. If
    // nothing was replaced, the setter returns without a change.
    SetTextField(&TDisbTexts::Payee, Text, cgcPayee);
}

// Copying and merging

void TDisbursement::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    const auto* Other = kr::OwnerCast<TDisbursement>(Source);
    if (!Other || Other == this)
        return;
    // From here the members are copied directly, so no question is asked and the kinds arrive as
    // they stand in the source. A source of another type gets only the base class copy.
    UI->StopCalcThread();
    FCLS = Other->FCLS;
    FVAT = Other->FVAT;
    FAssessedVat = Other->FAssessedVat;
    FAmount = Other->FAmount;
    FAssessedAmount = Other->FAssessedAmount;
    FInvoice = Other->FInvoice;
    FPaid = Other->FPaid;
    FReceipt = Other->FReceipt;
    FTexts.Store(&TDisbTexts::InvoiceNo, Other->InvoiceNo());
    FTexts.Store(&TDisbTexts::Payee, Other->Payee());
    FDatePaid.Assign(&Other->FDatePaid);
    FInvoiceDate.Assign(&Other->FInvoiceDate);
    FTexts.Store(&TDisbTexts::Location, Other->Location());
    FExpertFees = Other->FExpertFees;
    // A bare position in the source's bill. It means the same counsel only within that bill, which
    // is why AssignEx translates it for a copy into another.
    FCounselAssignmentIndex = Other->FCounselAssignmentIndex;
    FTexts.Store(&TDisbTexts::DisbGroup, Other->DisbGroup());
    FTexts.Store(&TDisbTexts::DisbType, Other->DisbType());
    FTexts.Store(&TDisbTexts::Explanation, Other->Explanation());
    FExpertAuthorityToExceedRate = Other->FExpertAuthorityToExceedRate;
    FExpertPrepRate = Other->FExpertPrepRate;
    FExpertPrepCost = Other->FExpertPrepCost;
    FExpertCourtRate = Other->FExpertCourtRate;
    FExpertCourtCost = Other->FExpertCourtCost;
    FExpertTravelCosts = Other->FExpertTravelCosts;
    FExpertOtherCosts = Other->FExpertOtherCosts;
    FPercentage = Other->FPercentage;
    FCourtFees = Other->FCourtFees;
    FExpertTime = Other->FExpertTime;
    FTexts.Store(&TDisbTexts::DisbTypeOther, Other->DisbTypeOther());
    FExpertWorkType = Other->FExpertWorkType;
    FCounselN260Type = Other->FCounselN260Type;
}

// Copies between bills. The counsel is matched by name in the target bill, and a contingent phase
// likewise. If either item has no owning bill, the plain copy is left as it is.
void TDisbursement::AssignEx(const TDisbursement& Source, bool CreateContingentPhases)
{
    Assign(&Source);
    TDisbursementBill* Bill = OwningBill();
    TDisbursementBill* SourceBill = Source.OwningBill();
    if (!Bill || !SourceBill)
        return;
    UI->StopCalcThread();
    FCounselAssignmentIndex = Bill->CAIndex(Source.CounselName(), Source.FCounselAssignmentIndex, SourceBill);
    // Ids above 1000 are handled as contingent phases, whose numbers belong to one bill. The phase
    // is first reset to 0, so an id of the source bill cannot remain when its name is not found.
    if (Source.ActualPhase() > 1000) {
        SetActualPhase(0);
        const QString Name = SourceBill->GetContingentPhaseNameFromPhaseID(Source.ActualPhase());
        if (!Name.isEmpty())
            SetActualPhase(Bill->GetContingentPhaseCodeFromName(Name, CreateContingentPhases));
    }
}

void TDisbursement::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    auto* Other = dynamic_cast<TDisbursement*>(Ob);
    if (!Other || Other == this)
        return;
    // The only sum that can overflow is checked before anything changes.
    const int32_t Time = DisbursementCheckedAdd(FExpertTime, Other->FExpertTime, "Expert time");
    UI->StopCalcThread();
    // The merged item is legal aid only if both were, whereas the invoice, paid and receipt marks
    // below stay on if either item had them.
    FCLS = FCLS && Other->FCLS;
    FVAT += Other->FVAT;
    FAmount += Other->FAmount;
    FAssessedVat += Other->FAssessedVat;
    FAssessedAmount += Other->FAssessedAmount;
    // A reduced percentage replaces a full one, but two reduced ones are not combined: this item
    // keeps its own.
    if (FPercentage == Currency::FromPounds(100) && Other->FPercentage < Currency::FromPounds(100))
        FPercentage = Other->FPercentage;
    FInvoice = FInvoice || Other->FInvoice;
    FPaid = FPaid || Other->FPaid;
    FReceipt = FReceipt || Other->FReceipt;
    // Remembered before the flags are joined, as the work type further down is taken over only
    // when the expert mark came from the other item.
    const bool WasExpert = FExpertFees;
    FExpertFees = FExpertFees || Other->FExpertFees;
    const QString Comma = QStringLiteral(", ");
    FTexts.Store(&TDisbTexts::InvoiceNo, DisbursementJoin(InvoiceNo(), Other->InvoiceNo(), Comma));
    FTexts.Store(&TDisbTexts::Payee, DisbursementJoin(Payee(), Other->Payee(), Comma));
    FTexts.Store(&TDisbTexts::DisbGroup, DisbursementJoin(DisbGroup(), Other->DisbGroup(), Comma));
    FTexts.Store(&TDisbTexts::DisbType, DisbursementJoin(DisbType(), Other->DisbType(), Comma));
    FTexts.Store(&TDisbTexts::Explanation, DisbursementJoin(Explanation(), Other->Explanation(), Comma));
    FTexts.Store(&TDisbTexts::DisbTypeOther,
                 DisbursementJoin(DisbTypeOther(), Other->DisbTypeOther(), QStringLiteral(" \\ ")));
    FDatePaid.Merge(&Other->FDatePaid);
    FInvoiceDate.Merge(&Other->FInvoiceDate);
    if (FCounselAssignmentIndex == -1)
        FCounselAssignmentIndex = Other->FCounselAssignmentIndex;
    FExpertAuthorityToExceedRate = FExpertAuthorityToExceedRate || Other->FExpertAuthorityToExceedRate;
    // Rates are not added up; the higher one is kept.
    FExpertPrepRate = std::max(FExpertPrepRate, Other->FExpertPrepRate);
    FExpertCourtRate = std::max(FExpertCourtRate, Other->FExpertCourtRate);
    if (Other->FCourtFees)
        FCourtFees = true;
    FExpertTime = Time;
    if (!WasExpert && Other->FExpertFees)
        FExpertWorkType = Other->FExpertWorkType;
    if (FCounselN260Type == cntNone)
        FCounselN260Type = Other->FCounselN260Type;
    // Costs can be added only if both items have a breakdown or neither has. Take 500.00 with a
    // breakdown and 100.00 without: the merged amount is 600.00, and keeping the costs would make
    // the recalculation below set it back to 500.00. So the breakdown is dropped and the sum kept.
    if (HasExpertCostBreakdown() == Other->HasExpertCostBreakdown()) {
        FExpertPrepCost += Other->FExpertPrepCost;
        FExpertCourtCost += Other->FExpertCourtCost;
        FExpertTravelCosts += Other->FExpertTravelCosts;
        FExpertOtherCosts += Other->FExpertOtherCosts;
    } else {
        FExpertPrepCost = FExpertCourtCost = FExpertTravelCosts = FExpertOtherCosts = Currency();
    }
    if (HasExpertCostBreakdown())
        RecalcAmountFromExpertCosts();
    // The members were written directly, so the grid and windows learn of the merge only here.
    UpdateAll();
}

// Persistence

void TDisbursement::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    // One routine serves both directions. Writing puts out every field, while reading asks for the
    // newer ones only if the file's version has them; for an older file the member keeps its
    // present value.
    const int Version = UI->StreamingVersion();
    TransferBoolean(ToXML, Node, "CLS", FCLS);
    TransferCurrency(ToXML, Node, "VAT", FVAT);
    TransferCurrency(ToXML, Node, "Amount", FAmount);
    TransferBoolean(ToXML, Node, "Invoice", FInvoice);
    TransferBoolean(ToXML, Node, "Paid", FPaid);
    TransferBoolean(ToXML, Node, "Receipt", FReceipt);
    kr::TransferOnDemandText(ToXML, Node, "InvoiceNo", FTexts, &TDisbTexts::InvoiceNo);
    kr::TransferOnDemandText(ToXML, Node, "Payee", FTexts, &TDisbTexts::Payee);
    FDatePaid.XMLTransfer(ToXML, FindTransferNode(Node, "DatePaid", -1));
    FInvoiceDate.XMLTransfer(ToXML, FindTransferNode(Node, "InvoiceDate", -1));
    TransferBoolean(ToXML, Node, "ExpertFees", FExpertFees);
    TransferInteger(ToXML, Node, "CounselAssignmentIndex", FCounselAssignmentIndex);
    kr::TransferOnDemandText(ToXML, Node, "DisbGroup", FTexts, &TDisbTexts::DisbGroup);
    kr::TransferOnDemandText(ToXML, Node, "DisbType", FTexts, &TDisbTexts::DisbType);
    TransferBoolean(ToXML, Node, "ExpertAuthorityToExceedRate", FExpertAuthorityToExceedRate);
    TransferCurrency(ToXML, Node, "ExpertPrepRate", FExpertPrepRate);
    TransferCurrency(ToXML, Node, "ExpertPrepCost", FExpertPrepCost);
    TransferCurrency(ToXML, Node, "ExpertCourtRate", FExpertCourtRate);
    TransferCurrency(ToXML, Node, "ExpertCourtCost", FExpertCourtCost);
    TransferCurrency(ToXML, Node, "ExpertTravelCosts", FExpertTravelCosts);
    TransferCurrency(ToXML, Node, "ExpertOtherCosts", FExpertOtherCosts);
    TransferCurrency(ToXML, Node, "Percentage", FPercentage);
    TransferCurrency(ToXML, Node, "AssessedAmount", FAssessedAmount);
    TransferCurrency(ToXML, Node, "AssessedVat", FAssessedVat);
    TransferBoolean(ToXML, Node, "CourtFees", FCourtFees);
    TransferInteger(ToXML, Node, "ExpertTime", FExpertTime);
    kr::TransferOnDemandText(ToXML, Node, "DisbTypeOther", FTexts, &TDisbTexts::DisbTypeOther);
    if (ToXML || Version > 204)
        TransferByte(ToXML, Node, "ExpertWorkType", FExpertWorkType);
    if (ToXML || Version >= 224)
        TransferByte(ToXML, Node, "CounselN260Type", FCounselN260Type);
    if (ToXML || Version >= 272)
        kr::TransferOnDemandText(ToXML, Node, "Explanation", FTexts, &TDisbTexts::Explanation);
}

// The stream has no field names, so reads must follow the written order exactly. A value no longer
// used still has to be read, or everything after it would be taken from the wrong place. New
// fields need a version test of their own.
void TDisbursement::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    FCLS = StreamReadBoolean(FS);
    FOldCounsel = StreamReadBoolean(FS);
    FVAT = StreamReadCurrency(FS);
    FAmount = StreamReadCurrency(FS);
    StreamReadInteger(FS); // a field no longer used
    FInvoice = StreamReadBoolean(FS);
    FPaid = StreamReadBoolean(FS);
    FReceipt = StreamReadBoolean(FS);
    FTexts.Store(&TDisbTexts::InvoiceNo, StreamReadString(FS, true));
    FTexts.Store(&TDisbTexts::Payee, StreamReadString(FS, true));
    StreamReadObject(FS, &FDatePaid, Version);
    StreamReadObject(FS, &FInvoiceDate, Version);
    StreamReadBoolean(FS); // a flag no longer used
    FExpertFees = StreamReadBoolean(FS);
    if (Version > 26)
        FCounselAssignmentIndex = StreamReadInteger(FS);
    if (Version > 71) {
        FTexts.Store(&TDisbTexts::DisbGroup, StreamReadString(FS, true));
        FTexts.Store(&TDisbTexts::DisbType, StreamReadString(FS, true));
        FExpertAuthorityToExceedRate = StreamReadBoolean(FS);
        FExpertPrepRate = StreamReadCurrency(FS);
        FExpertPrepCost = StreamReadCurrency(FS);
        FExpertCourtRate = StreamReadCurrency(FS);
        FExpertCourtCost = StreamReadCurrency(FS);
        FExpertTravelCosts = StreamReadCurrency(FS);
        FExpertOtherCosts = StreamReadCurrency(FS);
    }
    if (Version > 103)
        FPercentage = StreamReadCurrency(FS);
    // In versions 124 to 126 the assessed VAT stood after the court fee flag instead of before it.
    // Version 125 thus reads amount, flag, VAT, while version 127 reads amount, VAT, flag.
    const bool LateAssessedVat = Version >= 124 && Version <= 126;
    if (Version > 117) {
        FAssessedAmount = StreamReadCurrency(FS);
        if (!LateAssessedVat)
            FAssessedVat = StreamReadCurrency(FS);
    }
    if (Version > 123)
        FCourtFees = StreamReadBoolean(FS);
    if (LateAssessedVat)
        FAssessedVat = StreamReadCurrency(FS);
    if (Version > 135)
        FExpertTime = StreamReadInteger(FS);
    if (Version > 151)
        FTexts.Store(&TDisbTexts::DisbTypeOther, StreamReadString(FS, true));

    // An old file may carry both marks; the counsel link wins, so the loaded item has one kind of
    // the two.
    if (FCounselAssignmentIndex >= 0)
        FExpertFees = false;
    if (Version <= 184)
        ConvertLegacyDisbType();
    // This format holds no work type, so it is worked out from the description.
    SetExpertWorkTypeFromDescription();
}

void TDisbursement::SetExpertWorkTypeFromDescription()
{
    // The first word found decides, so the order matters: "Conference on report" becomes a
    // conference, and a report on a joint statement becomes a joint statement. A description with
    // none of the words counts as a report.
    const QString Upper = Description().toUpper();
    if (Upper.contains(QLatin1String("CONFERENCE")))
        FExpertWorkType = ewtConference;
    else if (Upper.contains(QLatin1String("JOINT STATEMENT")))
        FExpertWorkType = ewtJointStatement;
    else if (Upper.contains(QLatin1String("REPORT")))
        FExpertWorkType = ewtReport;
    else if (Upper.contains(QLatin1String("DISBURSEMENT")))
        FExpertWorkType = ewtDisbursement;
    else
        FExpertWorkType = ewtReport;
}

void TDisbursement::ConvertLegacyDisbType()
{
    // Brings a type from an older file to the wording of the present lists. The steps run from
    // exact renames to the catch-all at the end, and the first that applies finishes the work.
    // Type is a copy, so it survives the change of the stored text.
    const QString Type = DisbType();
    if (Type.isEmpty())
        return;
    const auto Matches = [&Type](const char* Text) {
        return Type.compare(QLatin1String(Text), Qt::CaseInsensitive) == 0;
    };
    // True only when the text is right but for its case, so a type already spelt correctly is not
    // set again.
    const auto DiffersInCase = [&Type, &Matches](const char* Text) {
        return Matches(Text) && Type != QLatin1String(Text);
    };
    const auto Become = [this](const QString& Text) { SetDisbType(Text); };
    // Here the words differ only in the dash: older texts have an en dash, the lists have a
    // hyphen.
    if (Type == QStringLiteral("DNA \u2013 test of sample"))
        return Become(QStringLiteral("DNA - test of sample"));
    if (Type == QStringLiteral("DNA \u2013 preparation of report"))
        return Become(QStringLiteral("DNA - preparation of report"));
    // These must be tried before the search of the lists. "Surgeon" is not a listed type, so
    // without its entry it would end up as "Expert - Other".
    static const std::pair<const char*, const char*> Renames[] = {
        {"A&E Consultant", "A & E Consultant"}, {"Gynaecology", "Gynaecologist"},
        {"Neurology", "Neurologist"},           {"Surgeon", "General surgeon"},
        {"DNA Test", "DNA - test of sample"},
    };
    for (const auto& [From, To] : Renames)
        if (Matches(From))
            return Become(QString::fromLatin1(To));
    // "Other" is a proper type of the "Non-Expert" group and stays there, as the search below
    // finds it. In a different group it becomes the expert entry.
    if (Matches("Other") && DisbGroup().compare(QLatin1String("Non-Expert"), Qt::CaseInsensitive) != 0)
        return Become(QStringLiteral("Expert - Other"));
    if (Matches("Engineer"))
        return Become(QStringLiteral("Consultant engineer"));
    static const char* const Spellings[] = {
        "Accident Reconstruction", "A & E Consultant", "Cell telephone site analysis", "Child psychiatrist",
        "Child psychologist", "Computer expert", "Disability Consultant", "Employment consultant",
        "Consultant engineer", "Enquiry Agent", "Handwriting Expert", "Lip reader / Signer",
        "Medical consultant", "Medical microbiologist", "Nursing expert", "Occupational therapist",
        "Process server", "Risk assessment expert", "Speech therapist", "Plastic surgeon", "ENT surgeon",
        "Orthopaedic surgeon", "Surveyor (Non-Housing Disrepair)", "Surveyor (Housing Disrepair)",
        "Telecoms expert",
    };
    for (const char* Text : Spellings)
        if (DiffersInCase(Text))
            return Become(QString::fromLatin1(Text));
    if (Matches("VOICE RECOGNITION") || DiffersInCase("Voice Recognition Expert"))
        return Become(QStringLiteral("Voice Recognition Expert"));
    // A text found in the lists is already valid and stays as it is. The user's preset types count
    // too, but only when the current bill lets them into the list.
    for (const TDisbTypeEntry& E : DisbUI->GetDisbTypes(-2, false))
        if (Type.compare(E.Text, Qt::CaseInsensitive) == 0)
            return;
    UI->StopCalcThread();
    // An unknown type is not lost: its text moves to the free text field and the type itself
    // becomes "Expert - Other".
    FTexts.Store(&TDisbTexts::DisbTypeOther, Type);
    Become(QStringLiteral("Expert - Other"));
}
