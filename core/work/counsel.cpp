/*
 * Holds one counsel's details and keeps them consistent between the grid, the bill and the saved
 * file. Typed text arrives through SaveCellData, which hands it to the text setters, and
 * DataString gives the text back. SetCLS and SetFGF tie the two legal-aid flags together, while
 * Assign, XMLTransfer and LoadFromStream write the fields directly and bypass those setters. Merge
 * goes through the setters instead, and asks the owning bill to move the work across. SetCLS,
 * SetDescription and the destructor also post to PeopleUI for the CLAIM 1 figures.
 */
#include "core/work/counsel.h"

#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/workhub.h"
#include "core/work/peopleui.h"

namespace {

// Indexed by TSuccessFeeCounselLocation, so the order must follow the enum values 0, 1 and 2.
// SetSFLocationStr compares typed text with these same strings, so a changed wording also changes
// what it recognises.
const char* const CounselLocationTexts[] = {"End of Bill", "End of each relevant Part", "With Solicitor's Success Fee"};

// The funding displays of a bill.
constexpr uint8_t CounselBtAll = 0;
constexpr uint8_t CounselBtCLS = 2;

// Lies outside the 0 to 100 range of a typed percentage, so it cannot be mistaken for a real rate
// of 0. The header starts FSFVatRate at the same value, and the two must agree.
const Currency CounselAsPart = Currency::FromPounds(-1);

} // namespace

const TkrClassInfo& TCounselRates::StaticClass()
{
    return kr::ClassInfoFor<TCounselRates, TRatesClass>("TCounselRates");
}
const TkrClassInfo& TCounselRates::ClassType() const { return StaticClass(); }

TCounselBill::~TCounselBill() = default;

const TkrClassInfo& TCounsel::StaticClass()
{
    return kr::ClassInfoFor<TCounsel, TKRWork>("TCounsel");
}
const TkrClassInfo& TCounsel::ClassType() const { return StaticClass(); }

// The rate set is created here and SetRates ignores null, so the other methods use FRates without
// a check. FCLS follows the current bill: display 0 takes the bill's default, 2 gives true and
// other values give false. Without a current TCategoryBill it stays false. The flag is written
// directly, so construction does not post through SetCLS.
TCounsel::TCounsel(TGridObject* aParent) : TKRWork(aParent), FRates(std::make_unique<TCounselRates>(this))
{
    SetUnique(true);
    if (const auto* Bill = dynamic_cast<const TCategoryBill*>(WorkUI->CurrentBill())) {
        switch (Bill->ShowCLSIP()) {
        case CounselBtAll: FCLS = Bill->GetDefaultIsCLS(); break;
        case CounselBtCLS: FCLS = true; break;
        default: FCLS = false; break;
        }
    }
}

TCounsel::~TCounsel()
{
    FRates.reset();
    PeopleUI->PostClaim1AssessedCosts();
}

// FindOwner looks for an owner by the class name TBill, and the dynamic_cast then reaches that
// owner's TCounselBill interface. The result can be null, so callers must test it.
TCounselBill* TCounsel::OwningBill() const
{
    return dynamic_cast<TCounselBill*>(const_cast<TCounsel*>(this)->FindOwner(u"TBill"));
}

// Flags

void TCounsel::SetLeader(bool Value) { SetField(FLeader, Value, cgcProperties); }

// Switching legal aid off takes the fixed graduated fee with it. FFGF is cleared through SetField
// and not SetFGF, and SetFGF calls back here only to switch the flag on, so the two setters cannot
// loop. An unchanged value returns before anything is posted.
void TCounsel::SetCLS(bool Value)
{
    if (!SetField(FCLS, Value))
        return;
    if (!Value)
        SetField(FFGF, false);
    PeopleUI->PostClaim1AssessedCosts();
}

// Switching the fee on brings legal aid on; switching it off leaves legal aid as it was.
void TCounsel::SetFGF(bool Value)
{
    if (SetField(FFGF, Value) && Value)
        SetCLS(true);
}

void TCounsel::SetAccountNumber(const QString& Value)
{
    if (SetField(FAccountNumber, Value))
        UI->UpdateVisibleColumn(cgcLSCAccount);
}

// Rates

void TCounsel::SetRates(std::unique_ptr<TCounselRates> Value)
{
    if (!Value || Value.get() == FRates.get())
        return;
    // Replacing the pointer destroys the old rate set, so the calculation thread is stopped before
    // that happens.
    UI->StopCalcThread();
    Value->SetParent(this);
    FRates = std::move(Value);
    DataChanged();
}

QString TCounsel::RateStr() const { return FRates->SingleStr(); }
void TCounsel::SetRateStr(const QString& Value) { FRates->SetSingleStr(Value); }

Currency TCounsel::BudgetRates() const { return FRates->Preparation()->Amount(); }

void TCounsel::SetBudgetRates(Currency Value)
{
    // The amount goes in first, so that the new preparation rate is in place when AutoComplete
    // fills in the other classes.
    FRates->Preparation()->SetAmount(Value);
    FRates->AutoComplete(QString(), rcPreparation);
}

void TCounsel::SetBudgetRatesStr(const QString& Value)
{
    Currency Amount;
    if (ReadTypedNumber(Value, kr::MoneyRule, Amount))
        SetBudgetRates(Amount);
}

// Success fee

Currency TCounsel::SuccessFeePercentage() const { return FCLS ? Currency() : FSuccessFeePercentage; }

void TCounsel::SetSuccessFeePercentage(Currency Value)
{
    SetField(FSuccessFeePercentage, Value, cgcSuccessFeePercentage);
}

QString TCounsel::SuccessFeePercentageStr() const { return kr::GeneralAmountStr(FSuccessFeePercentage); }

void TCounsel::SetSuccessFeePercentageStr(const QString& Value)
{
    // A success fee cannot be more than the base costs it is charged on.
    Currency Percentage;
    if (ReadTypedNumber(Value, kr::PercentageRule, Percentage))
        SetSuccessFeePercentage(Percentage);
}

void TCounsel::SetSFLocation(TSuccessFeeCounselLocation Value)
{
    if (SetField(FSFLocation, Value))
        UI->UpdateVisibleColumn(cgcSFLocation);
}

QString TCounsel::SFLocationStr() const
{
    // A location loaded from a stream may hold any byte value; one above 2 gives an empty text
    // instead of an index past the end of the table.
    return FSFLocation <= sfclSuccessFee ? QLatin1String(CounselLocationTexts[FSFLocation]) : QString();
}

// Text that matches neither of the first two table entries ends as sfclSuccessFee. The match is
// case-sensitive: "End of Bill" gives 0, but "end of bill" gives 2.
void TCounsel::SetSFLocationStr(const QString& Value)
{
    // The other setters' path, so the file is marked changed too.
    TSuccessFeeCounselLocation Location = sfclSuccessFee;
    if (Value == QLatin1String(CounselLocationTexts[sfclEndoFBill]))
        Location = sfclEndoFBill;
    else if (Value == QLatin1String(CounselLocationTexts[sfclEachPart]))
        Location = sfclEachPart;
    SetField(FSFLocation, Location, cgcColSFLocation);
}

void TCounsel::SetSFVatRate(Currency Value) { SetField(FSFVatRate, Value, cgcColSFVatRate); }

QString TCounsel::SFVatRateStr() const
{
    // Any negative rate reads as "As Part", while 0 is shown as a number.
    return FSFVatRate < Currency() ? QStringLiteral("As Part") : kr::GeneralAmountStr(FSFVatRate);
}

void TCounsel::SetSFVatRateStr(const QString& Value)
{
    // The words are caught before the number is read, since as plain text they would be refused
    // there. Letter case does not matter.
    if (Value.compare(QLatin1String("As Part"), Qt::CaseInsensitive) == 0) {
        SetSFVatRate(CounselAsPart);
        return;
    }
    Currency Rate;
    if (ReadTypedNumber(Value, kr::PercentageRule, Rate))
        SetSFVatRate(Rate);
}

// The claim's assessment

void TCounsel::SetAssessedClaim1Costs(Currency Value) { SetField(FAssessedClaim1Costs, Value); }
void TCounsel::SetAssessedClaim1CostsStr(const QString& Value)
{
    Currency Amount;
    if (ReadTypedNumber(Value, kr::MoneyRule, Amount))
        SetAssessedClaim1Costs(Amount);
}
void TCounsel::SetAssessedClaim1Vat(Currency Value) { SetField(FAssessedClaim1Vat, Value); }
void TCounsel::SetAssessedClaim1VatStr(const QString& Value)
{
    Currency Amount;
    if (ReadTypedNumber(Value, kr::MoneyRule, Amount))
        SetAssessedClaim1Vat(Amount);
}

// Texts

void TCounsel::SetFurtherInfo(const QString& Value) { SetField(FFurtherInfo, Value, cgcFEInfo); }
void TCounsel::SetLTMID(const QString& Value) { SetField(FLTMID, Value); }

QString TCounsel::Initials() const
{
    if (Description().isEmpty())
        return QString();
    // A name of up to three characters is returned unchanged, so "JAB" stays "JAB"; a longer one
    // goes through WordInitials.
    return Description().size() > 3 ? WordInitials(Description()) : Description();
}

bool TCounsel::HasWork(bool ExportOnly)
{
    TCounselBill* Bill = OwningBill();
    // A counsel with no owning bill counts as having work.
    return !Bill || Bill->CounselHasWork(this, ExportOnly, true, true);
}

// Overrides

void TCounsel::SetDescription(const QString& Value)
{
    TKRWork::SetDescription(Value);
    UI->UpdateVisibleColumn(cgcCounsel);
    PeopleUI->PostClaim1AssessedCosts();
}

void TCounsel::SetExcluded(bool) {}

bool TCounsel::Exporting() const
{
    // A counsel described exactly as "Unassigned" is not exported, whatever the base class
    // answers.
    return TKRWork::Exporting() && Description() != QLatin1String("Unassigned");
}

QString TCounsel::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcColSFLocation: return SFLocationStr();
    case cgcLSCAccount: return FAccountNumber;
    case cgcCounselRate: return RateStr();
    case cgcSuccessFeePercentage: return SuccessFeePercentageStr();
    case cgcColSFVatRate: return SFVatRateStr();
    case cgcBudgetRates: return BudgetRatesStr();
    case cgcFEInfo: return FFurtherInfo;
    case cgcLTMID: return FLTMID;
    default: return TKRWork::DataString(ColType, IsActive, Raw);
    }
}

// The columns handled here are the same as in DataString, so a new editable column needs a case in
// both.
void TCounsel::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcColSFLocation: SetSFLocationStr(Value); return;
    case cgcLSCAccount: SetAccountNumber(Value); return;
    case cgcCounselRate: SetRateStr(Value); return;
    case cgcSuccessFeePercentage: SetSuccessFeePercentageStr(Value); return;
    case cgcColSFVatRate: SetSFVatRateStr(Value); return;
    case cgcBudgetRates: SetBudgetRatesStr(Value); return;
    case cgcFEInfo: SetFurtherInfo(Value); return;
    case cgcLTMID: SetLTMID(Value); return;
    default: TKRWork::SaveCellData(ColType, Value); return;
    }
}

void TCounsel::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TKRWork::PropertyIndices(ImageArray);
    if (FCLS)
        ImageArray.append(3);
    if (FLeader)
        ImageArray.append(34);
    if (FFGF)
        ImageArray.append(45);
}

void TCounsel::ScanStr()
{
    if (SkipScan())
        return;
    TKRWork::ScanStr();
    UI->ScanStrGridItem(this, cgcFEInfo);
}

void TCounsel::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    const auto* Other = dynamic_cast<const TCounsel*>(Source);
    if (!Other)
        return;
    FAccountNumber = Other->FAccountNumber;
    FLeader = Other->FLeader;
    // The rates are copied into this counsel's own set; the pointer is not shared, because each
    // counsel owns its set alone.
    FRates->Assign(Other->FRates.get());
    FFGF = Other->FFGF;
    FCLS = Other->FCLS;
    FSuccessFeePercentage = Other->FSuccessFeePercentage;
    FSFLocation = Other->FSFLocation;
    FSFVatRate = Other->FSFVatRate;
    FAssessedClaim1Costs = Other->FAssessedClaim1Costs;
    FAssessedClaim1Vat = Other->FAssessedClaim1Vat;
    FLTMID = Other->FLTMID;
}

void TCounsel::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    auto* Other = dynamic_cast<TCounsel*>(Ob);
    if (!Other || Other == this)
        return;
    // A merge can switch the three flags on but not off, so a flag set on either counsel survives.
    if (Other->FLeader)
        SetLeader(true);
    QString Account = FAccountNumber;
    AppendPhrase(Account, Other->FAccountNumber, psPlus);
    SetAccountNumber(Account);
    FRates->Merge(Other->FRates.get());
    if (Other->FFGF)
        SetFGF(true);
    if (Other->FCLS)
        SetCLS(true);
    // Percentage, location and VAT rate move as one group, decided by the stored percentage alone.
    // A kept counsel with 20 ignores the other's 35 and its location; one with 0 takes all three
    // values.
    if (FSuccessFeePercentage == Currency()) {
        SetSuccessFeePercentage(Other->FSuccessFeePercentage);
        SetSFLocation(Other->FSFLocation);
        SetSFVatRate(Other->FSFVatRate);
    }
    // Assessed figures are never overwritten: the other's are taken only
    // when this counsel has none.
    if (FAssessedClaim1Costs == Currency() && FAssessedClaim1Vat == Currency()) {
        SetAssessedClaim1Costs(Other->FAssessedClaim1Costs);
        SetAssessedClaim1Vat(Other->FAssessedClaim1Vat);
    }
    if (TCounselBill* Bill = OwningBill())
        Bill->ReassignCAOnMergeCol(this, Other);
    QString LTMID = FLTMID;
    AppendPhrase(LTMID, Other->FLTMID, psSpace);
    SetLTMID(LTMID);
}

// Persistence

void TCounsel::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, u"Leader", FLeader);
    TransferString(ToXML, Node, u"AccountNumber", FAccountNumber);
    FRates->XMLTransfer(ToXML, FindTransferNode(Node, u"Rates", -1));
    TransferBoolean(ToXML, Node, u"FGF", FFGF);
    TransferBoolean(ToXML, Node, u"CLS", FCLS);
    TransferCurrency(ToXML, Node, u"SuccessFeePercentage", FSuccessFeePercentage);
    TransferByte(ToXML, Node, u"SFLocation", FSFLocation);
    TransferCurrency(ToXML, Node, u"AssessedClaim1Costs", FAssessedClaim1Costs);
    TransferCurrency(ToXML, Node, u"AssessedClaim1Vat", FAssessedClaim1Vat);
    TransferCurrency(ToXML, Node, u"SFVatRate", FSFVatRate);
    if (UI->StreamingVersion() > 227)
        TransferString(ToXML, Node, u"FurtherInfo", FFurtherInfo);
    if (UI->StreamingVersion() > 254)
        TransferString(ToXML, Node, u"LTMID", FLTMID);
}

// The order of the reads is the file layout, and a value must be consumed exactly when the version
// holds it, or each later read starts in the wrong place. Version 93, for example, gives leader,
// account number, one dropped amount, rates, fixed graduated fee, legal aid and percentage; the
// location then falls back to sfclSuccessFee.
void TCounsel::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    if (Version >= 26) {
        FLeader = StreamReadBoolean(FS);
        FAccountNumber = StreamReadString(FS, true);
    }
    // Versions 30 to 34 hold the rates directly after the account number, with no dropped amount
    // between them. Legal aid, percentage and location are not read and keep their present values.
    if (Version >= 30 && Version <= 34) {
        FRates->LoadFromStream(FS, Version);
        if (Version >= 31)
            FFGF = StreamReadBoolean(FS);
    } else if (Version >= 26) {
        // The amount is read only to move the stream past it.
        if (Version >= 27)
            StreamReadCurrency(FS);
        if (Version >= 30)
            FRates->LoadFromStream(FS, Version);
        if (Version >= 31)
            FFGF = StreamReadBoolean(FS);
        // Versions before 68 do not store the flag and count as legal aid. From 68 on, a stored
        // false is still overruled when the fixed graduated fee is set.
        FCLS = Version >= 68 ? StreamReadBoolean(FS) : true;
        if (FFGF)
            FCLS = true;
        if (Version >= 92)
            FSuccessFeePercentage = StreamReadCurrency(FS);
        FSFLocation = sfclSuccessFee;
        if (Version >= 94)
            FSFLocation = static_cast<TSuccessFeeCounselLocation>(StreamReadInteger(FS) & 0xFF);
    }
    if (Version >= 102) {
        FAssessedClaim1Costs = StreamReadCurrency(FS);
        FAssessedClaim1Vat = StreamReadCurrency(FS);
    }
    // Files before version 103 have no such rate and get the part's.
    FSFVatRate = Version >= 103 ? StreamReadCurrency(FS) : CounselAsPart;
}
