/*
 * Holds the e-bill document and the list of certificates a user can word for it. The document owns
 * its schedules, certificates and sort settings, and passes calculation and numbering requests on
 * to the schedules. Templates ask it for texts by field name; it answers its own names, sends
 * families of totals to the schedules and leaves the rest to the base document. Loading and saving
 * share one routine for each class, in which the data version decides what is present and the
 * order of the calls fixes the layout of the binary body.
 */
#include "export/billmodel/jbill.h"

#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/bill/bill.h"
#include "core/model/caseparty.h"
#include "core/model/casedetails.h"
#include "core/model/matter.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbillsort.h"
#include "export/options/billexportoptions.h"

#include <algorithm>

namespace {

// Data versions from which the later settings are stored.
constexpr int JBillColourVersion = 203;
// The numbers rise in the order in which TJBill::XMLTransfer tests them. Data of version 210, for
// example, holds the certificates but nothing from the fee earner settings onwards.
constexpr int JBillCertificatesVersion = 208;
constexpr int JBillFeeEarnerInfoVersion = 211;
constexpr int JBillLTMSortVersion = 212;
constexpr int JBillEntryNoVersion = 221;
constexpr int JBillStartNumberingVersion = 226;
// From this version on the body has places for values that are no longer kept; they must still be
// passed over.
constexpr int JBillRetiredSlotsVersion = 234;
constexpr int JBillStandardItemsVersion = 235;
constexpr int JBillDisbDateVersion = 247;
constexpr int JBillChronologyVersion = 248;
constexpr int JBillSortOrderVersion = 254;
constexpr int JBillExternalPartyVersion = 256;
constexpr int JBillPeriodVersion = 257;
constexpr int JBillEstimatedMarkerVersion = 258;
constexpr int JBillSimplifiedBudgetVersion = 279;

} // namespace

// TJBillCertificates

const TkrClassInfo& TJBillCertificates::StaticClass()
{
    return kr::ClassInfoFor<TJBillCertificates, TkrObj>("TJBillCertificates");
}
const TkrClassInfo& TJBillCertificates::ClassType() const { return StaticClass(); }

// A new list has these standard wordings but no certificates. Clear empties the wordings too and
// does not bring them back.
TJBillCertificates::TJBillCertificates(TGridObject* aParent)
    : TkrObj(aParent), FCertify(QStringLiteral("I certify that")), FSignature(QStringLiteral("Signed.......")),
      FSignatory(QStringLiteral("<Signatory>"))
{
}

void TJBillCertificates::SetCertify(const QString& Value) { SetField(FCertify, Value); }
void TJBillCertificates::SetSignature(const QString& Value) { SetField(FSignature, Value); }
void TJBillCertificates::SetSignatory(const QString& Value) { SetField(FSignatory, Value); }

// Guards the indexed getters and setters, which throw on a bad index. Insert, Delete and Move
// accept one and handle it themselves.
void TJBillCertificates::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EkrListRangeError(QStringLiteral("certificate index %1 of %2").arg(Index).arg(Count()));
}

QString TJBillCertificates::GetDescription(int Index) const
{
    CheckIndex(Index);
    return FDescriptions[Index];
}

QString TJBillCertificates::GetConjunction(int Index) const
{
    CheckIndex(Index);
    return FConjunctions[Index];
}

void TJBillCertificates::PutDescription(int Index, const QString& Text)
{
    CheckIndex(Index);
    SetField(FDescriptions[Index], Text);
}

void TJBillCertificates::PutConjunction(int Index, const QString& Text)
{
    CheckIndex(Index);
    SetField(FConjunctions[Index], Text);
}

void TJBillCertificates::Add(const QString& Description, const QString& Conjunction)
{
    // Description and conjunction with the same index form one certificate, so every change must
    // be made to both lists.
    FDescriptions.append(Description);
    FConjunctions.append(Conjunction);
    DataChanged();
}

void TJBillCertificates::Insert(int Index, const QString& Description, const QString& Conjunction)
{
    // An index outside the list means append. This includes an index equal to the count, which
    // XMLTransfer relies on when loading.
    if (Index < 0 || Index >= Count()) {
        Add(Description, Conjunction);
        return;
    }
    FDescriptions.insert(Index, Description);
    FConjunctions.insert(Index, Conjunction);
    DataChanged();
}

void TJBillCertificates::Delete(int Index)
{
    // A bad index is ignored and does not mark the data as changed.
    if (Index < 0 || Index >= Count())
        return;
    FDescriptions.removeAt(Index);
    FConjunctions.removeAt(Index);
    DataChanged();
}

int TJBillCertificates::Move(int Index, bool MoveUp)
{
    // Also covers the empty list, for which the upper bound below would be -1.
    if (Index < 0 || Index >= Count())
        return Index;
    // Movement stops at the ends: with three certificates, moving index 2 down gives min(3, 2) =
    // 2, so it stays. The returned index lets the caller follow the moved certificate.
    const int To = MoveUp ? std::max(Index - 1, 0) : std::min(Index + 1, Count() - 1);
    FDescriptions.move(Index, To);
    FConjunctions.move(Index, To);
    DataChanged();
    return To;
}

void TJBillCertificates::Clear()
{
    FDescriptions.clear();
    FConjunctions.clear();
    FCertify.clear();
    FSignature.clear();
    FSignatory.clear();
    DataChanged();
}

void TJBillCertificates::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // Loading replaces the list; without this the loaded certificates would be added to the ones
    // already there.
    if (!ToXML)
        Clear();
    TransferString(ToXML, Node, "Certify", FCertify);
    TransferString(ToXML, Node, "Signature", FSignature);
    TransferString(ToXML, Node, "Signatory", FSignatory);
    // When saving, this is the number of pairs written; when loading, it is overwritten by the
    // stored count and then checked before the loop relies on it.
    int32_t Number = Count();
    TransferInteger(ToXML, Node, "Count", Number);
    if (!ToXML) {
        // A pair takes at least two bytes of the body and has at most two
        // elements of XML; a count beyond that is no count of certificates.
        if (kr::ByteStream* Body = kr::Streaming().Streaming_MS())
            Body->CheckCount(Number, 2, u"certificates");
        else
            Number = std::clamp(Number, 0, int32_t(Node.ChildCount()));
    }
    for (int32_t i = 0; i < Number; ++i) {
        // Saving copies the pair out of the lists; loading starts from empty texts, so a value
        // that is not found adds an empty one.
        QString Description = ToXML ? FDescriptions[i] : QString();
        QString Conjunction = ToXML ? FConjunctions[i] : QString();
        TransferString(ToXML, Node, QStringLiteral("Cert%1").arg(i), Description);
        TransferString(ToXML, Node, QStringLiteral("Conj%1").arg(i), Conjunction);
        // After the Clear above, the list holds exactly i pairs at this point, so Insert appends
        // and the stored order is kept.
        if (!ToXML)
            Insert(i, Description, Conjunction);
    }
}

// TJBill

const TkrClassInfo& TJBill::StaticClass() { return kr::ClassInfoFor<TJBill, TExportingDocument>("TJBill"); }
const TkrClassInfo& TJBill::ClassType() const { return StaticClass(); }

// The three owned objects get this document as their parent, through which they can reach it.
TJBill::TJBill(TGridObject* aParent)
    : TExportingDocument(aParent), FSchedules(std::make_unique<TJBillSchedules>(this)),
      FCustomCertificates(std::make_unique<TJBillCertificates>(this)),
      FJBillSort(std::make_unique<TJBillSort>(this))
{
    FCDFeeOnSuccessFee = BillExportOptions().DefaultCDFeeOnSuccessFee();
    // Routine items reach an e-bill only as the attendances they are.
    SetWantRoutines(false);
}

// The unique_ptr members free the schedules, certificates and sort here, which needs the full
// types in view.
TJBill::~TJBill() = default;

// Settings

void TJBill::SetColourType(TCostsBudgetColourType Value) { SetField(FColourType, Value); }
void TJBill::SetCertificateGroup(const QString& Value) { SetField(FCertificateGroup, Value); }
void TJBill::SetGroupByParties(bool Value) { SetField(FGroupByParties, Value); }
void TJBill::SetGroupByPhases(bool Value) { SetField(FGroupByPhases, Value); }
void TJBill::SetUsePresetCertificates(bool Value) { SetField(FUsePresetCertificates, Value); }
void TJBill::SetExportFeeEarnerInfo(bool Value) { SetField(FExportFeeEarnerInfo, Value); }
void TJBill::SetGradeUseCategory(TGradeCategoryType Value) { SetField(FGradeUseCategory, Value); }

// While the grade uses description 3 the period cannot use it as well, so this reads false. The
// stored value is left alone and shows again once the grade changes back.
bool TJBill::PeriodUseCategory3() const { return FGradeUseCategory == gctDescription3 ? false : FPeriodUseCategory3; }

void TJBill::SetPeriodUseCategory3(bool Value)
{
    // Compares with the stored field, not with the getter, which may report false while the field
    // is true.
    if (Value == FPeriodUseCategory3)
        return;
    // A running calculation is stopped before the setting changes under it.
    UI->StopCalcThread();
    // The new value is taken only while the grade uses description 2; in any other case the field
    // keeps what it had.
    if (FGradeUseCategory == gctDescription2)
        FPeriodUseCategory3 = Value;
    DataChanged();
}

void TJBill::SetDisbDatePreference(TDisbDateType Value) { SetField(FDisbDatePreference, Value); }
void TJBill::SetLTMSort(TLTMSortType Value) { SetField(FLTMSort, Value); }
void TJBill::SetDontExportEntryNoAndAllocationPercentage(bool Value)
{
    SetField(FDontExportEntryNoAndAllocationPercentage, Value);
}
void TJBill::SetStartNumberingAt(int32_t Value) { SetField(FStartNumberingAt, Value); }
QString TJBill::StartNumberingAtStr() const { return QString::number(FStartNumberingAt); }
void TJBill::SetStartNumberingAtStr(const QString& Value)
{
    bool Ok = false;
    // Text that is not a whole number within range leaves the old start number in place: " 12 "
    // sets 12, while "12a" and an empty text change nothing.
    const int32_t Number = Value.trimmed().toInt(&Ok);
    if (Ok)
        SetStartNumberingAt(Number);
}
void TJBill::SetGroupStandardItems(bool Value) { SetField(FGroupStandardItems, Value); }
void TJBill::SetIncludeChronology(bool Value) { SetField(FIncludeChronology, Value); }
void TJBill::SetExpertPayeeAsExternalParty(bool Value) { SetField(FExpertPayeeAsExternalParty, Value); }
void TJBill::SetNoSFOnCDFee(bool Value) { SetField(FNoSFOnCDFee, Value); }
void TJBill::SetCounselExpertExternalPartyOverwritesPartyName(bool Value)
{
    SetField(FCounselExpertExternalPartyOverwritesPartyName, Value);
}
void TJBill::SetCounselNameAsExternalParty(bool Value) { SetField(FCounselNameAsExternalParty, Value); }
void TJBill::SetDontExportEstimatedMarker(bool Value) { SetField(FDontExportEstimatedMarker, Value); }
void TJBill::SetUseSimplifiedBudget(bool Value) { SetField(FUseSimplifiedBudget, Value); }

// Overrides

bool TJBill::GetSuccessFeeOnSAS() const { return true; }

// The document keeps ownership; the pointer is valid only as long as the document lives.
TBillFeedSchedules* TJBill::JBillFeedSchedules() const { return FSchedules.get(); }
void TJBill::AddBudgetPhases(TBill* Bill) { FSchedules->AddBudgetPhases(Bill); }
bool TJBill::CreatePartRefs(TBill* Bill) { return FSchedules->CreatePartRefs(Bill); }
void TJBill::CreateCOPLimitationItems() { FSchedules->CreateCOPLimitationItems(); }
void TJBill::AddSuccessFeeDisbs(TSuccessFee* Fee) { FSchedules->AddSuccessFeeDisbs(Fee); }
void TJBill::AssignItemNumbers() { FSchedules->AssignItemNumbers(); }

QString TJBill::COPTemplateTypeStr() const
{
    // Follows the schedules' grouping at the moment of asking, so it needs no stored setting of
    // its own.
    return FSchedules->GroupByActivity() ? QStringLiteral("Short Form") : QStringLiteral("Detailed");
}

// The whole claim, with the success fees on the costs summarily assessed.
Currency TJBill::GrandTotalIP() { return FSchedules->TotalBill(); }

bool TJBill::AnyPartRef(TPartNarrativeAssignment Assignment) const
{
    // With no part references at all the answer is false.
    TExportingList* Refs = FSchedules->PartRefs();
    for (int I = 0; I < Refs->Count(); ++I)
        if (FSchedules->PartRef(I)->PartNarrativeAssignment() == Assignment)
            return true;
    return false;
}

// Serves the four methods below: Assignment picks the parts, and Justifications chooses between
// the enhancement justification and the narrative.
QString TJBill::JoinedPartTexts(TPartNarrativeAssignment Assignment, bool Justifications) const
{
    QStringList Texts;
    TExportingList* Refs = FSchedules->PartRefs();
    for (int I = 0; I < Refs->Count(); ++I) {
        const TJBillPart* Ref = FSchedules->PartRef(I);
        if (Ref->PartNarrativeAssignment() != Assignment)
            continue;
        const QString Text = Justifications ? Ref->PartEnhJustification() : Ref->PartNarrative();
        // Empty texts are left out so that they do not produce extra blank lines: "A", an empty
        // text and "C" become A, one blank line, C.
        if (!Text.isEmpty())
            Texts.append(Text);
    }
    return Texts.join(QStringLiteral("\r\n\r\n"));
}

bool TJBill::HasAppendedPartNarratives() { return AnyPartRef(pnaAppendedToNarrative); }
bool TJBill::PartNarrativesReplaceNarrative()
{
    // Appending takes precedence: a single part whose narrative is appended keeps the bill's own
    // narrative, even if others ask to replace it.
    return AnyPartRef(pnaInsteadOfNarrative) && !AnyPartRef(pnaAppendedToNarrative);
}
// This and the next three methods simply collect texts by assignment. They do not apply the
// precedence above, so a caller must ask PartNarrativesReplaceNarrative separately.
QString TJBill::ReplacingPartNarratives() { return JoinedPartTexts(pnaInsteadOfNarrative, false); }
QString TJBill::AppendedPartNarratives() { return JoinedPartTexts(pnaAppendedToNarrative, false); }
QString TJBill::ReplacingPartEnhJustifications() { return JoinedPartTexts(pnaInsteadOfNarrative, true); }
QString TJBill::AppendedPartEnhJustifications() { return JoinedPartTexts(pnaAppendedToNarrative, true); }

TDataAnswer TJBill::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                     const QString& Obj, const QString& Field, const QString& Format)
{
    // Only const methods fit this table's pointer type. The part narrative methods are not const,
    // which is why they are tested one by one after it.
    const struct
    {
        const char16_t* Name;
        QString (TJBill::*Text)() const;
    } Texts[] = {
        {u"NONPROTECTEDPARTIES", &TJBill::NonProtectedParties},
        {u"VALUEOFASSETS", &TJBill::ValueOfAssets},
        {u"OPGESTIMATESTR", &TJBill::OPGEstimateStr},
        {u"OPGESTIMATECURRSTR", &TJBill::OPGEstimateCurrStr},
        {u"STARTNUMBERINGATSTR", &TJBill::StartNumberingAtStr},
        {u"COPTEMPLATETYPESTR", &TJBill::COPTemplateTypeStr},
    };
    // Names are compared exactly, so the field has to arrive in upper case.
    for (const auto& E : Texts)
        if (Field == QStringView(E.Name))
            return TDataAnswer::Plain((this->*E.Text)());
    if (Field == u"PARTNARRATIVESINSTEAD")
        return TDataAnswer::Plain(ReplacingPartNarratives());
    if (Field == u"PARTNARRATIVESAPPENDED")
        return TDataAnswer::Plain(AppendedPartNarratives());
    if (Field == u"PARTENHJUSTIFICATIONSINSTEAD")
        return TDataAnswer::Plain(ReplacingPartEnhJustifications());
    if (Field == u"PARTENHJUSTIFICATIONSAPPENDED")
        return TDataAnswer::Plain(AppendedPartEnhJustifications());
    // Only the start and the STR ending are tested here; which total is meant is left to the
    // schedules. A new family of totals needs its prefix added, or its fields would go on to the
    // base document.
    if (Field.endsWith(u"STR") && (Field.startsWith(u"PHASESUMMARY") || Field.startsWith(u"PARTREF")
                                   || Field.startsWith(u"SAC") || Field.startsWith(u"COMMSSUMMARY")
                                   || Field.startsWith(u"ACTIVITYSUMMARY") || Field.startsWith(u"FESUMMARY")))
        return TDataAnswer::Plain(FSchedules->TotalStr(Field));
    return TExportingDocument::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Texts of the bill above

QString TJBill::ValueOfAssets() const
{
    // FindOwner is reached through a const_cast because this method is const. Without a TBill
    // above, the text is empty.
    auto* Bill = dynamic_cast<TBill*>(const_cast<TJBill*>(this)->FindOwner(u"TBill"));
    return Bill ? Bill->ValueOfAssets() : QString();
}

Currency TJBill::OPGEstimate() const
{
    const TCaseDetails* D = Details();
    // No case details gives a zero amount here, whereas the two text versions below give an empty
    // text.
    return D ? D->OPGEstimate() : Currency();
}

QString TJBill::OPGEstimateStr() const
{
    const TCaseDetails* D = Details();
    return D ? D->OPGEstimateStr() : QString();
}

QString TJBill::OPGEstimateCurrStr() const
{
    const TCaseDetails* D = Details();
    return D ? D->OPGEstimateCurrStr() : QString();
}

QString TJBill::NonProtectedParties() const
{
    const TMatter* M = Matter();
    if (!M)
        return {};
    QString Text;
    for (int I = 0; I < M->Parties()->Count(); ++I) {
        auto* Party = dynamic_cast<TCaseParty*>(M->Parties()->GetItem(I));
        // Entries that are not case parties are skipped along with the protected ones.
        if (!Party || Party->CasePartyType() == cptProtected)
            continue;
        // Each party adds its status and its name, both followed by a bar, so two parties read as
        // S1|N1|S2|N2| with a bar at the end. No parties gives an empty text.
        Text += Party->Status() + QLatin1Char('|') + Party->PartyName() + QLatin1Char('|');
    }
    return Text;
}

void TJBill::Clear()
{
    TExportingDocument::Clear();
    // Set after the base has cleared, so that the e-bill's choice stands whatever the base leaves
    // behind.
    SetWantRoutines(false);
    // The schedules are emptied, not replaced, so pointers obtained from JBillFeedSchedules stay
    // valid.
    FSchedules->Clear();
    FJBilLType = jbtIP;
    FWantAllocPercentCalc = false;
    FWantLimitation = true;
    FWantCounselLTM = true;
}

void TJBill::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The base document's data comes first in the body. The body is read in the order it was
    // written, so no transfer below may be moved or dropped without breaking existing data.
    TExportingDocument::XMLTransfer(ToXML, Node);
    // The same version steers both directions, so what is written matches what a reader of that
    // version expects. Settings newer than the data are not touched on loading and keep their
    // present values.
    const int Version = kr::Streaming().StreamingVersion();
    const bool InBody = kr::Streaming().Streaming_MS() != nullptr;
    if (Version >= JBillColourVersion) {
        TransferByte(ToXML, Node, "ColourType", FColourType);
        TransferString(ToXML, Node, "CertificateGroup", FCertificateGroup);
    }
    if (Version >= JBillCertificatesVersion) {
        TransferBoolean(ToXML, Node, "UsePresetCertificates", FUsePresetCertificates);
        // On loading, this also empties the current certificates before it reads the stored ones.
        FCustomCertificates->XMLTransfer(ToXML, Node);
    }
    if (Version >= JBillFeeEarnerInfoVersion) {
        TransferBoolean(ToXML, Node, "ExportFeeEarnerInfo", FExportFeeEarnerInfo);
        TransferByte(ToXML, Node, "GradeUseCategory", FGradeUseCategory);
    }
    if (Version >= JBillLTMSortVersion)
        TransferByte(ToXML, Node, "LTMSort", FLTMSort);
    if (Version >= JBillEntryNoVersion)
        TransferBoolean(ToXML, Node, "DontExportEntryNoAndAllocationPercentage",
                        FDontExportEntryNoAndAllocationPercentage);
    if (Version >= JBillStartNumberingVersion)
        TransferInteger(ToXML, Node, "StartNumberingAt", FStartNumberingAt);
    // Retired slots keep their places in the body: written empty, read and
    // dropped.
    if (Version >= JBillRetiredSlotsVersion) {
        // Local variables stand in for the retired settings, so whatever is read ends with this
        // block. The texts offered under these names come from the bill above instead.
        QString ValueOfAssets;
        TransferString(ToXML, Node, "ValueOfAssets", ValueOfAssets);
        Currency OPGEstimate;
        TransferCurrency(ToXML, Node, "OPGEstimate", OPGEstimate);
    }
    if (Version >= JBillStandardItemsVersion) {
        TransferBoolean(ToXML, Node, "GroupStandardItems", FGroupStandardItems);
        // In XML this key is the document's live choice, written above:
        // writing the retired false here would remove it.
        if (InBody) {
            // The body still needs this value in its place, or everything after it would be read
            // one value too early.
            bool TreatEmailsAsLetters = false;
            TransferBoolean(ToXML, Node, "TreatEmailsAsLetters", TreatEmailsAsLetters);
        }
    }
    if (Version >= JBillDisbDateVersion)
        TransferByte(ToXML, Node, "DisbDatePreference", FDisbDatePreference);
    if (Version >= JBillChronologyVersion)
        TransferBoolean(ToXML, Node, "IncludeChronology", FIncludeChronology);
    // The sort settings are stored by their own object, at this fixed place among the others.
    if (Version >= JBillSortOrderVersion)
        FJBillSort->XMLTransfer(ToXML, Node);
    if (Version >= JBillExternalPartyVersion) {
        TransferBoolean(ToXML, Node, "CounselNameAsExternalParty", FCounselNameAsExternalParty);
        TransferBoolean(ToXML, Node, "ExpertPayeeAsExternalParty", FExpertPayeeAsExternalParty);
        TransferBoolean(ToXML, Node, "CounselExpertExternalPartyOverwritesPartyName",
                        FCounselExpertExternalPartyOverwritesPartyName);
        TransferBoolean(ToXML, Node, "NoSFOnCDFee", FNoSFOnCDFee);
    }
    if (Version >= JBillPeriodVersion)
        TransferBoolean(ToXML, Node, "PeriodUseCategory3", FPeriodUseCategory3);
    if (Version >= JBillEstimatedMarkerVersion)
        TransferBoolean(ToXML, Node, "DontExportEstimatedMarker", FDontExportEstimatedMarker);
    // The newest setting stands last; a further one belongs after it under a higher version, so
    // that older data still ends where its own version stops.
    if (Version >= JBillSimplifiedBudgetVersion)
        TransferBoolean(ToXML, Node, "UseSimplifiedBudget", FUseSimplifiedBudget);
}
