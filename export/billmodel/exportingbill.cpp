/*
 * Holds a bill's export settings, its thirteen section settings, its schedules and its list of fee
 * earners, and answers a template's questions from them. The constructor fills the settings from
 * the bill export options; a load then overwrites those its version stores, through XMLTransfer by
 * key or LoadFromStream by position, and both finish with RepairWorkDoneSections. At export the
 * part narratives, property notes and rate questions are answered by walking the parts in the
 * schedules, so those must be filled first. BillClaimsThroughSummary gives the totals engine the
 * same claim choices, so that its figures follow the bill's settings.
 */
#include "export/billmodel/exportingbill.h"

#include "core/bill/bill.h"
#include "core/calc/calcsection.h"
#include "core/casefile/filehub.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokens.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtemplate.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "export/options/propertyphrases.h"

#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "export/options/billexportoptions.h"
#include "export/options/generalexportoptions.h"

namespace {

// Data versions from which the later settings are stored.
constexpr int BillPhaseGroupingVersion = 194;
// The XML transfer uses this as a plain limit, while the binary load also accepts some files of
// the version before it.
constexpr int BillPhasePartsVersion = 198;
constexpr int BillStartNumberingVersion = 226;
constexpr int BillGroupByFeeEarnerVersion = 242;
constexpr int BillFeeEarnerInfoVersion = 243;
constexpr int BillCategoryDescWithFeeEarnerVersion = 245;
constexpr int BillCategoryDescMarkerVersion = 246;
// Files of version 197 written by this program version or later already
// hold the phase-parts switch.
constexpr int32_t BillPhasePartsAppVersion = 405043389;

// Enum settings are stored as whole integers, of which only the low byte counts: a stored 258
// (0x102) is read as 2. The full integer is still consumed, which keeps the next read in place.
template <typename E>
E BillReadEnum(kr::ByteStream& FS)
{
    return static_cast<E>(StreamReadInteger(FS) & 0xFF);
}

// The certificate groups renamed since older files were written.
QString BillCurrentCertificateGroup(const QString& Group)
{
    // Two old names lead to each current one, and a name that matches none of them comes back
    // unchanged. The current names carry "(general)" and so are not among the old ones, which
    // means a group already renamed passes through as it is.
    for (const char* Old : {"CLS Family Certificates", "Legal Aid Family Certificates"})
        if (SameStrings(Group, QString::fromLatin1(Old), false))
            return QStringLiteral("Legal Aid Family Certificates (general)");
    for (const char* Old : {"CLS (non-family) Certificates", "Legal Aid (non-family) Certificates"})
        if (SameStrings(Group, QString::fromLatin1(Old), false))
            return QStringLiteral("Legal Aid (non-family) Certificates (general)");
    return Group;
}

} // namespace

const TkrClassInfo& TExportingBill::StaticClass()
{
    return kr::ClassInfoFor<TExportingBill, TExportingDocument>("TExportingBill");
}
const TkrClassInfo& TExportingBill::ClassType() const { return StaticClass(); }

// Builds the owned objects before it copies any default, because the current section needs the
// documents section to exist. Settings that are not copied from the options here, such as the
// certificate group, the start number and the phase grouping, are not governed by the user's
// defaults.
TExportingBill::TExportingBill(TGridObject* aParent) : TExportingDocument(aParent)
{
    FSchedules = std::make_unique<TExportingBillSchedules>(this);
    // Index says where the section is kept, DT and PP what work it is told it describes.
    // SectionProps maps the same pairs back to the slots, so a new section needs an entry in both
    // places, or its settings will not be found by data type and position.
    auto Make = [this](SectionIndex Index, TkrDataType DT, TPartyPosition PP) {
        FSections[Index] = std::make_unique<TExportingBillSectionProperties>(DT, PP, this);
    };
    Make(ProcSection, dtProcStepAtts, ppNone);
    Make(PartyWorkSection, dtPartyWork, ppPartySection);
    Make(PartyAfterProcSection, dtPartyWork, ppAfterProc);
    Make(PartyAfterDocumentsSection, dtPartyWork, ppAfterDocuments);
    Make(PartyAfterTWSection, dtPartyWork, ppAfterTW);
    Make(PartyAfterWorkDoneSection, dtPartyWork, ppAfterWorkDone);
    Make(PartyAfterDisbsSection, dtPartyWork, ppAfterDisbs);
    Make(PartyAfterSFSection, dtPartyWork, ppAfterSF);
    Make(PartyAfterCostsSection, dtPartyWork, ppAfterCosts);
    Make(PartyBeforeProcSection, dtPartyWork, ppBeforeProc);
    Make(DocsSection, dtDocuments, ppNone);
    Make(TWSection, dtTWAtts, ppNone);
    Make(CostsSection, dtCostsAtts, ppNone);
    FFeeEarnerInfo = std::make_unique<TExportingList>(this);
    // The current section is stored outside the document, so building a bill moves it to the new
    // bill's documents section, whichever bill it pointed into before.
    SetCurrentBillSection(DocsProperties());

    // These defaults are also what an older file ends up with for settings its version does not
    // hold, since LoadFromStream leaves such fields alone unless it names another source for them.
    const TBillExportOptions& O = BillExportOptions();
    FLineColour = O.DefaultLineColour();
    FColumnLines = O.DefaultColumnLines();
    FFFFEnhOnCoreCosts = O.DefaultFFFEnhOnCoreCosts();
    FFFFSeparateSubtotals = O.DefaultFFFSeparateSubtotals();
    FFFFAdvOnly = O.DefaultFFFAdvOnly();
    FWorkDoneSection = O.DefaultWorkDoneSection();
    FMarkExcludedEnh = O.DefaultMarkExcludedEnh();
    FEnhMarker = O.DefaultEnhMarker();
    FRatesPosition = O.DefaultRatesPosition();
    FNarrativePosition = O.DefaultNarrativePosition();
    FSecondaryEnhMarker = O.DefaultSecondaryEnhMarker();
    FCLSSchLineColour = O.DefaultCLSSchLineColour();
    FCLSSchColumnLines = O.DefaultCLSSchColumnLines();
    FProcCounselbeforeAttendances = O.DefaultProcCounselbeforeAttendances();
    FEnhInCLSSch = O.DefaultEnhInCLSSch();
    FPadPoundSigns = O.DefaultPadPoundSigns();
    FRatesInCLSSch = O.DefaultRatesInCLSSch();
    FProcStepCategoryParenthesisCLS = O.DefaultProcStepCategoryParenthesisCLS();
    FProcStepCategoryParenthesisIP = O.DefaultProcStepCategoryParenthesisIP();
    FProcStepCategoryPositionCLS = O.DefaultProcStepCategoryPositionCLS();
    FProcStepCategoryPositionIP = O.DefaultProcStepCategoryPositionIP();
    FShowLodgmentFee = O.DefaultShowLodgmentFee();
    FHideRateClassWhereObvious = O.DefaultHideRateClassWhereObvious();
    FDontDescribeRatesWhenSameAsPartOne = O.DefaultDontDescribeRatesWhenSameAsPartOne();
    FFrontSheetTramlines = O.DefaultFrontSheetTramlines();
    FFrontSheetAlignment = O.DefaultFrontSheetAlignment();
    FFFFShowFixedFeeCare2007 = O.DefaultFFFShowFixedFeeCare2007();
    FFFFShowFASInColumns = O.DefaultFFFShowFASInColumns();
    FFFFCDFeeOnFAS = O.DefaultFFFCDFeeOnFAS();
    FGroupWorkByFeeEarner = O.DefaultGroupWorkByFeeEarner();
    FFeeEarnerInfoInBill = O.DefaultFeeEarnerInfoInBill();
    FFeeEarnerThreshold = O.DefaultFeeEarnerThreshold();
    FCategoryDescWithFeeEarnerInfo = O.DefaultCategoryDescWithFeeEarnerInfo();
    FCategoryDescMarker = O.DefaultCategoryDescMarker();
    FSuccessFeeOnSAS = O.DefaultSuccessFeeOnSAS();
    FCDFeeOnSuccessFee = O.DefaultCDFeeOnSuccessFee();
    FCostsSFInCostsSection = O.DefaultCostsSFInCostsSection();
    FSuccessFeeOnCostsOfAssessment = O.DefaultSuccessFeeOnCostsOfAssessment();
    FHeaderFooterFilename = O.DefaultHeaderFooterFilename();
    FHeaderFooterDate = O.DefaultHeaderFooterDate();
    FHeaderFooterPageNo = O.DefaultHeaderFooterPageNo();
    FHeaderFooterCoName = O.DefaultHeaderFooterCoName();
    FHeaderFooterRef = O.DefaultHeaderFooterRef();
}

// The resets fix the order of destruction whatever the order of the members in the class: the
// schedules go while the sections and the fee-earner list still exist, and all of them go before
// the base class is torn down.
TExportingBill::~TExportingBill()
{
    FSchedules.reset();
    for (auto& Section : FSections)
        Section.reset();
    FFeeEarnerInfo.reset();
}

// Owned parts

void TExportingBill::SetSchedules(std::unique_ptr<TExportingBillSchedules> Value)
{
    if (Value.get() == FSchedules.get())
        return;
    // The old schedules are destroyed here, so pointers got from FeedSchedules before the call no
    // longer hold. GrandTotalIP, Clear and the walks over the parts use FSchedules without a null
    // check, so a null Value has to be followed by a real one before any of them runs.
    FSchedules = std::move(Value);
}

TBillFeedSchedules* TExportingBill::FeedSchedules() const { return FSchedules.get(); }

// Puts a new section in a slot and destroys the one it held; pointers to the old section end with
// it. ClaimType copes with an empty slot, but the loaders and RepairWorkDoneSections use the
// sections directly and need every slot they name filled.
void TExportingBill::SetSection(SectionIndex Index, std::unique_ptr<TExportingBillSectionProperties> Value)
{
    if (Value.get() == FSections[Index].get())
        return;
    // The replaced section clears the current-section reference as it goes.
    FSections[Index] = std::move(Value);
}

// This and the twelve setters after it only choose the slot; the exchange itself, with its
// ownership rules, is in SetSection.
void TExportingBill::SetProcProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(ProcSection, std::move(V));
}
void TExportingBill::SetPartyWorkProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyWorkSection, std::move(V));
}
void TExportingBill::SetPartyAfterProcProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterProcSection, std::move(V));
}
void TExportingBill::SetPartyAfterDocumentsProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterDocumentsSection, std::move(V));
}
void TExportingBill::SetPartyAfterTWProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterTWSection, std::move(V));
}
void TExportingBill::SetPartyAfterWorkDoneProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterWorkDoneSection, std::move(V));
}
void TExportingBill::SetPartyAfterDisbsProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterDisbsSection, std::move(V));
}
void TExportingBill::SetPartyAfterSFProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterSFSection, std::move(V));
}
void TExportingBill::SetPartyAfterCostsProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyAfterCostsSection, std::move(V));
}
void TExportingBill::SetPartyBeforeProcProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(PartyBeforeProcSection, std::move(V));
}
void TExportingBill::SetDocsProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(DocsSection, std::move(V));
}
void TExportingBill::SetTWProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(TWSection, std::move(V));
}
void TExportingBill::SetCostsProperties(std::unique_ptr<TExportingBillSectionProperties> V)
{
    SetSection(CostsSection, std::move(V));
}

// Answers with the stored section if there is one, and otherwise with the documents section of the
// bill open in the current file. It does not look at the document it is called on, so the section
// may belong to another bill.
TExportingBillSectionProperties* TExportingBill::CurrentBillSection()
{
    if (TExportingBillSectionProperties* Section = kr::billmodel::StoredCurrentBillSection())
        return Section;
    // Each step down can be missing: no open bill, a bill without case details, or details whose
    // exporting document is of another class. Any of these gives null, which callers must allow
    // for.
    const TBill* Bill = Current->Bill();
    const TCaseDetails* Details = Bill ? Bill->CaseDetails() : nullptr;
    const auto* Doc = Details ? dynamic_cast<const TExportingBill*>(Details->ExportingBill()) : nullptr;
    return Doc ? Doc->DocsProperties() : nullptr;
}

void TExportingBill::SetCurrentBillSection(TExportingBillSectionProperties* Section)
{
    kr::billmodel::StoreCurrentBillSection(Section);
}

// Sections

TExportingBillSectionProperties* TExportingBill::SectionProps(TkrDataType DT, TPartyPosition PartyPosition) const
{
    // These four kinds of work have one section each, so the party position is ignored for them.
    // Only party work is told apart by its place in the bill.
    switch (DT) {
    case dtProcStepAtts: return ProcProperties();
    case dtDocuments: return DocsProperties();
    case dtTWAtts: return TWProperties();
    case dtCostsAtts: return CostsProperties();
    default: break;
    }
    // Work that belongs to no section gets null here, which ClaimType turns into a summary claim.
    if (!IsPartyWorkDataType(DT))
        return nullptr;
    switch (PartyPosition) {
    case ppAfterProc: return PartyAfterProcProperties();
    case ppAfterDocuments: return PartyAfterDocumentsProperties();
    case ppAfterTW: return PartyAfterTWProperties();
    case ppAfterWorkDone: return PartyAfterWorkDoneProperties();
    case ppAfterDisbs: return PartyAfterDisbsProperties();
    case ppAfterSF: return PartyAfterSFProperties();
    case ppAfterCosts: return PartyAfterCostsProperties();
    case ppBeforeProc: return PartyBeforeProcProperties();
    // Takes ppPartySection as well as any position not named above, ppNone among them, so party
    // work always maps to one of the slots.
    default: return PartyWorkProperties();
    }
}

// Work without a section counts as claimed in the summary. BillClaimsThroughSummary relies on this
// for row types that have no settings of their own.
TBillAttsClaimType TExportingBill::ClaimType(TkrDataType DT, TPartyPosition PartyPosition) const
{
    const TExportingBillSectionProperties* Section = SectionProps(DT, PartyPosition);
    return Section ? Section->ClaimType() : bacSummary;
}

// Settings

void TExportingBill::SetLineColour(int32_t Value) { SetField(FLineColour, Value); }
// The setters go through SetField, whereas the two loaders write the fields directly; anything
// SetField does on a change therefore does not happen for each setting during a load.
void TExportingBill::SetColumnLines(TBillColumnLines Value) { SetField(FColumnLines, Value); }
void TExportingBill::SetCategoryDescriptionRates(TCategoryDescriptionIndex Value)
{
    SetField(FCategoryDescriptionRates, Value);
}
void TExportingBill::SetFFFEnhOnCoreCosts(bool Value) { SetField(FFFFEnhOnCoreCosts, Value); }
void TExportingBill::SetFFFSeparateSubtotals(bool Value) { SetField(FFFFSeparateSubtotals, Value); }
void TExportingBill::SetFFF(bool Value) { SetField(FFFF, Value); }
void TExportingBill::SetFFFAdvOnly(bool Value) { SetField(FFFFAdvOnly, Value); }
void TExportingBill::SetCertificateGroup(const QString& Value) { SetField(FCertificateGroup, Value); }
void TExportingBill::SetWorkDoneSection(bool Value) { SetField(FWorkDoneSection, Value); }
void TExportingBill::SetMarkExcludedEnh(bool Value) { SetField(FMarkExcludedEnh, Value); }
void TExportingBill::SetEnhMarker(const QString& Value) { SetField(FEnhMarker, Value); }
void TExportingBill::SetRatesPosition(TRatesDisplayPosition Value) { SetField(FRatesPosition, Value); }
void TExportingBill::SetNarrativePosition(TNarrativeDisplayPosition Value) { SetField(FNarrativePosition, Value); }
void TExportingBill::SetSecondaryEnhMarker(const QString& Value) { SetField(FSecondaryEnhMarker, Value); }
void TExportingBill::SetCLSSchLineColour(int32_t Value) { SetField(FCLSSchLineColour, Value); }
void TExportingBill::SetCLSSchColumnLines(TBillColumnLines Value) { SetField(FCLSSchColumnLines, Value); }
void TExportingBill::SetEnhInCLSSch(bool Value) { SetField(FEnhInCLSSch, Value); }
void TExportingBill::SetPadPoundSigns(bool Value) { SetField(FPadPoundSigns, Value); }
void TExportingBill::SetRatesInCLSSch(bool Value) { SetField(FRatesInCLSSch, Value); }
void TExportingBill::SetProcStepCategoryParenthesisCLS(bool Value)
{
    SetField(FProcStepCategoryParenthesisCLS, Value);
}
void TExportingBill::SetProcStepCategoryParenthesisIP(bool Value) { SetField(FProcStepCategoryParenthesisIP, Value); }
void TExportingBill::SetProcStepCategoryPositionCLS(TProcStepCategoryPosition Value)
{
    SetField(FProcStepCategoryPositionCLS, Value);
}
void TExportingBill::SetProcStepCategoryPositionIP(TProcStepCategoryPosition Value)
{
    SetField(FProcStepCategoryPositionIP, Value);
}
void TExportingBill::SetShowLodgmentFee(bool Value) { SetField(FShowLodgmentFee, Value); }
void TExportingBill::SetHideRateClassWhereObvious(bool Value) { SetField(FHideRateClassWhereObvious, Value); }
void TExportingBill::SetDontDescribeRatesWhenSameAsPartOne(bool Value)
{
    SetField(FDontDescribeRatesWhenSameAsPartOne, Value);
}
void TExportingBill::SetFrontSheetTramlines(bool Value) { SetField(FFrontSheetTramlines, Value); }
void TExportingBill::SetFrontSheetAlignment(TParagraphAlignment Value) { SetField(FFrontSheetAlignment, Value); }
void TExportingBill::SetFFFShowFixedFeeCare2007(bool Value) { SetField(FFFFShowFixedFeeCare2007, Value); }
void TExportingBill::SetFFFShowFASInColumns(bool Value) { SetField(FFFFShowFASInColumns, Value); }
void TExportingBill::SetFFFCDFeeOnFAS(bool Value) { SetField(FFFFCDFeeOnFAS, Value); }
void TExportingBill::SetShowBudgetInSummary(bool Value) { SetField(FShowBudgetInSummary, Value); }
void TExportingBill::SetShowChronology(bool Value) { SetField(FShowChronology, Value); }
void TExportingBill::SetShowPhaseParts(bool Value) { SetField(FShowPhaseParts, Value); }
void TExportingBill::SetPhaseSummaryGrouping(uint8_t Value) { SetField(FPhaseSummaryGrouping, Value); }
// Forcing the budget phases answers 0 without touching the chosen grouping. With a stored 2 the
// export sees 0 while the force is on, but XMLTransfer still saves the 2, and it takes effect
// again once the force is off. Code that lays out the summary should ask this, not the stored
// value.
int TExportingBill::EffectivePhaseSummaryGrouping() const { return FForceBudgetPhases ? 0 : FPhaseSummaryGrouping; }
void TExportingBill::SetStartNumberingAt(int32_t Value) { SetField(FStartNumberingAt, Value); }
QString TExportingBill::StartNumberingAtStr() const { return QString::number(FStartNumberingAt); }
void TExportingBill::SetStartNumberingAtStr(const QString& Value)
{
    // Text that is not a whole number leaves the setting as it was: " 12 " sets 12, while an empty
    // string, "12a" or a number too large for an int changes nothing.
    bool Ok = false;
    const int32_t Number = Value.trimmed().toInt(&Ok);
    if (Ok)
        SetStartNumberingAt(Number);
}
void TExportingBill::SetGroupWorkByFeeEarner(bool Value) { SetField(FGroupWorkByFeeEarner, Value); }
void TExportingBill::SetFeeEarnerInfoInBill(TFeeEarnerInfo Value) { SetField(FFeeEarnerInfoInBill, Value); }
void TExportingBill::SetFeeEarnerThreshold(int32_t Value) { SetField(FFeeEarnerThreshold, Value); }
void TExportingBill::SetCategoryDescWithFeeEarnerInfo(TFeeEarnerInfoCategory Value)
{
    SetField(FCategoryDescWithFeeEarnerInfo, Value);
}
void TExportingBill::SetCategoryDescMarker(TCategoryDescriptionIndex Value) { SetField(FCategoryDescMarker, Value); }

// Persistence

void TExportingBill::RepairWorkDoneSections()
{
    // Works one way only: with the switch on it brings the sections into line, with the switch off
    // it leaves them as they are and does not restore what an earlier call changed.
    if (!FWorkDoneSection)
        return;
    // Only the general party work, the documents, the travel section held in TWSection and the
    // party work after those two are affected. The procedural, costs and other party sections keep
    // their own choice.
    for (TExportingBillSectionProperties* Section :
         {PartyWorkProperties(), DocsProperties(), PartyAfterDocumentsProperties(), TWProperties(),
          PartyAfterTWProperties()}) {
        Section->SetClaimInColumns(bitWorkDone);
        // Only a single total is turned into a double one; any other choice made for the section
        // is kept.
        if (Section->CLSIPSection() == cisSingleTotal)
            Section->SetCLSIPSection(cisDoubleTotal);
    }
}

// Serves both directions with one list of keys, so a setting is saved and loaded under the same
// name and cannot be added to one side alone. The keys are part of the stored format: renaming one
// cuts existing documents off from that setting. The base class transfers its own settings first,
// on the same node.
void TExportingBill::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    auto TransferSection = [&](const char* Key, TExportingBillSectionProperties* Section) {
        // Each section writes its settings under a node of its own, so the sections can all use
        // the same key names inside without clashing.
        Section->XMLTransfer(ToXML, FindTransferNode(Node, Key, -1));
    };
    TransferColour(ToXML, Node, "LineColour", FLineColour);
    TransferBoolean(ToXML, Node, "FFFSeparateSubtotals", FFFFSeparateSubtotals);
    TransferBoolean(ToXML, Node, "FFFEnhOnCoreCosts", FFFFEnhOnCoreCosts);
    TransferByte(ToXML, Node, "CategoryDescriptionRates", FCategoryDescriptionRates);
    TransferSection("DocsProperties", DocsProperties());
    TransferSection("TWProperties", TWProperties());
    TransferSection("CostsProperties", CostsProperties());
    TransferSection("ProcProperties", ProcProperties());
    TransferSection("PartyWorkProperties", PartyWorkProperties());
    TransferSection("PartyBeforeProcProperties", PartyBeforeProcProperties());
    TransferSection("PartyAfterCostsProperties", PartyAfterCostsProperties());
    TransferSection("PartyAfterWorkDoneProperties", PartyAfterWorkDoneProperties());
    TransferBoolean(ToXML, Node, "FFFAdvOnly", FFFFAdvOnly);
    TransferByte(ToXML, Node, "ColumnLines", FColumnLines);
    TransferString(ToXML, Node, "CertificateGroup", FCertificateGroup);
    TransferBoolean(ToXML, Node, "WorkDoneSection", FWorkDoneSection);
    TransferString(ToXML, Node, "EnhMarker", FEnhMarker);
    TransferBoolean(ToXML, Node, "MarkExcludedEnh", FMarkExcludedEnh);
    TransferByte(ToXML, Node, "NarrativePosition", FNarrativePosition);
    TransferByte(ToXML, Node, "RatesPosition", FRatesPosition);
    TransferSection("PartyAfterTWProperties", PartyAfterTWProperties());
    TransferSection("PartyAfterProcProperties", PartyAfterProcProperties());
    TransferSection("PartyAfterSFProperties", PartyAfterSFProperties());
    TransferSection("PartyAfterDocumentsProperties", PartyAfterDocumentsProperties());
    TransferSection("PartyAfterDisbsProperties", PartyAfterDisbsProperties());
    TransferString(ToXML, Node, "SecondaryEnhMarker", FSecondaryEnhMarker);
    TransferByte(ToXML, Node, "CLSSchColumnLines", FCLSSchColumnLines);
    // The capital O in this key is how the setting is named in stored documents; it has to stay so
    // that they and this line agree.
    TransferColour(ToXML, Node, "CLSSchLineCOlour", FCLSSchLineColour);
    TransferBoolean(ToXML, Node, "ProcCounselBeforeAttendances", FProcCounselbeforeAttendances);
    TransferBoolean(ToXML, Node, "EnhInCLSSch", FEnhInCLSSch);
    TransferBoolean(ToXML, Node, "PadPoundSigns", FPadPoundSigns);
    TransferBoolean(ToXML, Node, "RatesInCLSSch", FRatesInCLSSch);
    TransferBoolean(ToXML, Node, "ProcStepCategoryParenthesisCLS", FProcStepCategoryParenthesisCLS);
    TransferBoolean(ToXML, Node, "ProcStepCategoryParenthesisIP", FProcStepCategoryParenthesisIP);
    TransferByte(ToXML, Node, "ProcStepCategoryPositionCLS", FProcStepCategoryPositionCLS);
    TransferByte(ToXML, Node, "ProcStepCategoryPositionIP", FProcStepCategoryPositionIP);
    TransferBoolean(ToXML, Node, "ShowLodgmentFee", FShowLodgmentFee);
    TransferBoolean(ToXML, Node, "HideRateClassWhereObvious", FHideRateClassWhereObvious);
    TransferBoolean(ToXML, Node, "DontDescribeRatesWhenSameAsPartOne", FDontDescribeRatesWhenSameAsPartOne);
    TransferBoolean(ToXML, Node, "FrontSheetTramlines", FFrontSheetTramlines);
    TransferByte(ToXML, Node, "FrontSheetAlignment", FFrontSheetAlignment);
    TransferBoolean(ToXML, Node, "FFFShowFixedFeeCare2007", FFFFShowFixedFeeCare2007);
    TransferBoolean(ToXML, Node, "FFFShowFASInColumns", FFFFShowFASInColumns);
    TransferBoolean(ToXML, Node, "FFFCDFeeOnFAS", FFFFCDFeeOnFAS);
    TransferBoolean(ToXML, Node, "ShowBudgetInSummary", FShowBudgetInSummary);
    TransferBoolean(ToXML, Node, "ShowChronology", FShowChronology);
    // The version limits hold for saving as well as loading. A save at version 226 writes the
    // phase grouping, the phase parts and the start number, but none of the fee-earner settings,
    // so what it writes matches what a reader of that version asks for.
    const int Version = kr::Streaming().StreamingVersion();
    if (Version >= BillPhaseGroupingVersion)
        TransferByte(ToXML, Node, "PhaseSummaryGrouping", FPhaseSummaryGrouping);
    if (Version >= BillPhasePartsVersion)
        TransferBoolean(ToXML, Node, "ShowPhaseParts", FShowPhaseParts);
    if (Version >= BillStartNumberingVersion)
        TransferInteger(ToXML, Node, "StartNumberingAt", FStartNumberingAt);
    if (Version >= BillGroupByFeeEarnerVersion) {
        TransferBoolean(ToXML, Node, "GroupWorkByFeeEarner", FGroupWorkByFeeEarner);
        bool Unused = false; // a retired switch keeps its place
        // Whatever is read goes into the local and is dropped, and a save writes false.
        TransferBoolean(ToXML, Node, "UnusedBool", Unused);
    }
    // The threshold travels with the choice of place, because that choice cannot be evaluated
    // without it when it is fiScheduleThreshold.
    if (Version >= BillFeeEarnerInfoVersion) {
        TransferByte(ToXML, Node, "FeeEarnerInfoInBill", FFeeEarnerInfoInBill);
        TransferInteger(ToXML, Node, "FeeEarnerThreshold", FFeeEarnerThreshold);
    }
    if (Version >= BillCategoryDescWithFeeEarnerVersion)
        TransferByte(ToXML, Node, "CategoryDescWithFeeEarnerInfo", FCategoryDescWithFeeEarnerInfo);
    if (Version >= BillCategoryDescMarkerVersion)
        TransferByte(ToXML, Node, "CategoryDescMarker", FCategoryDescMarker);
    // Done only after a load, when the switch and all the sections are in; saving leaves the
    // document as it is.
    if (!ToXML)
        RepairWorkDoneSections();
}

// Reads the settings by position: the stream carries no names, so every value a version wrote must
// be read, in this order and with this type, even where it is no longer wanted. Leaving one out,
// or moving one, would make each later read take the wrong bytes. New settings belong at the place
// where they were added to the stream, behind a version limit. A setting the version lacks keeps
// the value it had before the load.
void TExportingBill::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TExportingDocument::LoadFromStream(FS, Version);
    if (Version >= 47) {
        // This switch is still in the stream after the enum replaced it. In a version 50 file it
        // decides the column lines; in a version 60 file it is read and dropped, and the enum read
        // further down decides.
        const bool OldColumnLines = StreamReadBoolean(FS);
        if (Version <= 52)
            FColumnLines = OldColumnLines ? bclTable : bclNone;
        FLineColour = StreamReadColour(FS);
    }
    if (Version >= 48) {
        FFFFSeparateSubtotals = StreamReadBoolean(FS);
        FFFFEnhOnCoreCosts = StreamReadBoolean(FS);
    }
    if (Version >= 49) {
        FCategoryDescriptionRates = BillReadEnum<TCategoryDescriptionIndex>(FS);
        // The list is in stream order, which differs from the order of the slots. The last three
        // sections are present in files from 49 on, but for versions 49 to 64 they are read only
        // to get past them and then put back to their defaults.
        for (TExportingBillSectionProperties* Section :
             {DocsProperties(), TWProperties(), CostsProperties(), ProcProperties(), PartyWorkProperties(),
              PartyBeforeProcProperties(), PartyAfterCostsProperties(), PartyAfterWorkDoneProperties()})
            StreamReadObject(FS, Section, Version);
        // The party sections of these positions were not yet in use.
        if (Version < 65)
            for (TExportingBillSectionProperties* Section :
                 {PartyBeforeProcProperties(), PartyAfterCostsProperties(), PartyAfterWorkDoneProperties()})
                Section->DefaultValues();
    }
    if (Version >= 50)
        FFFFAdvOnly = StreamReadBoolean(FS);
    // From this version on the enum says what the old switch could only say as table or none.
    if (Version >= 53)
        FColumnLines = BillReadEnum<TBillColumnLines>(FS);
    // Old group names are brought up to date while the file is read, so the rest of the program
    // meets only the current ones from this path. The XML transfer takes the name as it stands.
    if (Version >= 54)
        FCertificateGroup = BillCurrentCertificateGroup(StreamReadString(FS, true));
    // Versions 47 to 59 had no switch of their own, so it is worked out from the old
    // claim-in-columns choice of the documents section: columns claimed means no work-done
    // section. That section must therefore have been read already, which the block for version 49
    // does; files of 47 and 48 hold no section record, and the answer comes from what the section
    // held before.
    if (Version >= 60)
        FWorkDoneSection = StreamReadBoolean(FS);
    else if (Version >= 47)
        FWorkDoneSection = !DocsProperties()->OldCLaimInColumns();
    if (Version >= 61) {
        FEnhMarker = StreamReadString(FS, true);
        FMarkExcludedEnh = StreamReadBoolean(FS);
    }
    if (Version >= 62) {
        FNarrativePosition = BillReadEnum<TNarrativeDisplayPosition>(FS);
        FRatesPosition = BillReadEnum<TRatesDisplayPosition>(FS);
    }
    // The other five party sections joined the stream later than the first eight and so stand
    // here, apart from them. The limit is the same 65 below which the three sections above are
    // reset.
    if (Version >= 65)
        for (TExportingBillSectionProperties* Section :
             {PartyAfterTWProperties(), PartyAfterProcProperties(), PartyAfterSFProperties(),
              PartyAfterDocumentsProperties(), PartyAfterDisbsProperties()})
            StreamReadObject(FS, Section, Version);
    if (Version >= 76)
        FSecondaryEnhMarker = StreamReadString(FS, true);
    if (Version >= 98) {
        FCLSSchColumnLines = BillReadEnum<TBillColumnLines>(FS);
        FCLSSchLineColour = StreamReadColour(FS);
    }
    // Files of 117 on keep these choices in the document's own record.
    if (Version >= 105) {
        // All three are read before the version is asked, to keep the stream in step. From version
        // 117 they are dropped, so that they do not overwrite what the base class loaded at the
        // top of this method.
        const bool SAS = StreamReadBoolean(FS);
        const bool CDFee = StreamReadBoolean(FS);
        const bool CostsOfAssessment = StreamReadBoolean(FS);
        if (Version <= 116) {
            FSuccessFeeOnSAS = SAS;
            FCDFeeOnSuccessFee = CDFee;
            FSuccessFeeOnCostsOfAssessment = CostsOfAssessment;
        }
    }
    if (Version >= 111) {
        // Came into the stream later than the three before it, but follows the same rule: used for
        // versions 111 to 116 and only read past after that.
        const bool CostsSF = StreamReadBoolean(FS);
        if (Version <= 116)
            FCostsSFInCostsSection = CostsSF;
    }
    if (Version >= 112)
        FProcCounselbeforeAttendances = StreamReadBoolean(FS);
    if (Version >= 113) {
        FEnhInCLSSch = StreamReadBoolean(FS);
        FPadPoundSigns = StreamReadBoolean(FS);
        FRatesInCLSSch = StreamReadBoolean(FS);
        FProcStepCategoryParenthesisCLS = StreamReadBoolean(FS);
        FProcStepCategoryParenthesisIP = StreamReadBoolean(FS);
        FProcStepCategoryPositionCLS = BillReadEnum<TProcStepCategoryPosition>(FS);
        FProcStepCategoryPositionIP = BillReadEnum<TProcStepCategoryPosition>(FS);
        FShowLodgmentFee = StreamReadBoolean(FS);
        FHideRateClassWhereObvious = StreamReadBoolean(FS);
        FDontDescribeRatesWhenSameAsPartOne = StreamReadBoolean(FS);
    } else {
        // Before version 113 these choices applied to the whole program, so an older bill takes
        // them from the old general options. The two settings on hiding the rate class and on
        // rates that match part one have no such source and keep what they had before the load.
        const TGeneralExportOptions& General = GeneralExportOptions();
        FEnhInCLSSch = General.OldEnhInCLSSch();
        FPadPoundSigns = General.OldPadPoundSigns();
        FRatesInCLSSch = General.OldRatesInCLSSch();
        FProcStepCategoryParenthesisCLS = General.OldProcStepCategoryParenthesisCLS();
        FProcStepCategoryParenthesisIP = General.OldProcStepCategoryParenthesisIP();
        FProcStepCategoryPositionCLS = General.OldProcStepCategoryPositionCLS();
        FProcStepCategoryPositionIP = General.OldProcStepCategoryPositionIP();
        FShowLodgmentFee = General.OldShowLodgmentFee();
    }
    if (Version >= 114) {
        FFrontSheetTramlines = StreamReadBoolean(FS);
        FFrontSheetAlignment = BillReadEnum<TParagraphAlignment>(FS);
        FFFFShowFixedFeeCare2007 = StreamReadBoolean(FS);
    }
    if (Version >= 116) {
        // Five places are read for every version from 116, but only a file of exactly 116 uses
        // them; later files merely need them out of the way. The order filename, date, page
        // number, company name, reference is that of the stream.
        THeaderFooterType Places[5];
        for (THeaderFooterType& Place : Places)
            Place = BillReadEnum<THeaderFooterType>(FS);
        if (Version == 116) {
            FHeaderFooterFilename = Places[0];
            FHeaderFooterDate = Places[1];
            FHeaderFooterPageNo = Places[2];
            FHeaderFooterCoName = Places[3];
            FHeaderFooterRef = Places[4];
        }
    }
    if (Version >= 121)
        FFFFShowFASInColumns = StreamReadBoolean(FS);
    if (Version >= 122)
        FFFFCDFeeOnFAS = StreamReadBoolean(FS);
    if (Version >= 165) {
        FShowBudgetInSummary = StreamReadBoolean(FS);
        FShowChronology = StreamReadBoolean(FS);
    }
    // Version 197 alone does not tell whether the phase-parts switch was written, because files
    // with and without it carry that number. The program version that wrote the file has to
    // decide; a wrong answer would shift everything read after this bill by one value.
    bool HasPhaseParts = Version >= BillPhasePartsVersion;
    if (Version == BillPhasePartsVersion - 1) {
        // The file that owns this bill is asked first, as it is the one being read; the current
        // file stands in only when the bill has no such owner.
        auto* File = dynamic_cast<TFile*>(FindOwner(u"TFile"));
        if (!File)
            File = Current->MyFile();
        // Without a file or its properties the switch is taken to be absent, and nothing is read
        // for it.
        HasPhaseParts = File && File->DiskFileProperties() &&
                        File->DiskFileProperties()->AppVersion() > BillPhasePartsAppVersion;
    }
    if (HasPhaseParts)
        FShowPhaseParts = StreamReadBoolean(FS);
    // Has to come last: it needs the work-done switch, which may be derived above, and the section
    // for party work after documents, which is among the later records.
    RepairWorkDoneSections();
}

// Fee-earner information

int TExportingBill::FeeEarnerInfoCount() const { return FFeeEarnerInfo->Count(); }

// Rebuilds the list of fee earners from the bill, so it can be called again after the bill or the
// settings change. FeeEarnerInfoCount, and with it the choice between narrative and schedule, is
// only as fresh as the last call.
void TExportingBill::AddFeeEarners(TkrObj* Bll)
{
    auto* Bill = dynamic_cast<TBill*>(Bll);
    // An object that is not a bill leaves the earlier list in place, since the list is cleared
    // only after this test.
    if (!Bill)
        return;
    FFeeEarnerInfo->Clear();
    const TkrDataList* FeeEarners = Bill->FeeEarners();
    for (int i = 0; i < FeeEarners->Count(); ++i) {
        auto* FE = dynamic_cast<TFeeEarner*>(FeeEarners->GetItem(i));
        // Fee earners without work on the bill get no line and so do not count towards the
        // threshold.
        if (!FE || !Bill->FeeEarnerHasWork(FE, true))
            continue;
        // The line is given the fee earner's index in the bill, not its place in this list: when
        // the second of three has no work, the lines carry 0 and 2.
        auto Line = std::make_unique<TExportingBillSchItem>(this, i, FFeeEarnerInfo.get(), dtFeeEarners);
        Line->SetFeeEarnerName(FE->Description());
        Line->SetInitials(FE->Initials());
        QString CategoryName = FE->CategoryName();
        // A fee earner may have a category name but no category object; the plain name is then
        // used. Otherwise the chosen description follows it in brackets, as in "Solicitor (over
        // eight years)". The choice is fixed when the line is built, so a later change of the
        // setting shows only after another call.
        if (const TCategory* Category = FE->Category()) {
            if (FCategoryDescWithFeeEarnerInfo == ficDescription2)
                CategoryName += QStringLiteral(" (") + Category->Description2() + QLatin1Char(')');
            else if (FCategoryDescWithFeeEarnerInfo == ficDescription3)
                CategoryName += QStringLiteral(" (") + Category->Description3() + QLatin1Char(')');
        }
        Line->SetCategoryName(CategoryName);
        Line->SetLTMStatus(FE->FurtherRelevantInfo());
        FFeeEarnerInfo->Append(std::move(Line));
    }
}

// With the threshold choice the narrative takes the information while the fee earners are no more
// than the threshold: at a threshold of 4, four go in the narrative and five in the schedule.
// Before AddFeeEarners has run the count is 0, which any threshold of zero or more sends to the
// narrative.
bool TExportingBill::FeeEarnerInfoInNarrative() const
{
    if (FFeeEarnerInfoInBill == fiNarrative)
        return true;
    return FFeeEarnerInfoInBill == fiScheduleThreshold && FFeeEarnerThreshold >= FeeEarnerInfoCount();
}

// The strict comparison mirrors the one in FeeEarnerInfoInNarrative, so the two never both answer
// true. For a choice other than these three both are false, and the information appears in neither
// place.
bool TExportingBill::FeeEarnerInfoInSchedule() const
{
    if (FFeeEarnerInfoInBill == fiSchedule)
        return true;
    return FFeeEarnerInfoInBill == fiScheduleThreshold && FFeeEarnerThreshold < FeeEarnerInfoCount();
}

// Export-time answers

Currency TExportingBill::GrandTotalIP() { return FSchedules->GrandTotalIP(); }

// Empties the base document and the schedules for another export. Nothing here touches the
// settings or the fee-earner list, which AddFeeEarners clears for itself.
void TExportingBill::Clear()
{
    TExportingDocument::Clear();
    FSchedules->Clear();
}

bool TExportingBill::AnyPartAssigned(uint8_t Assignment) const
{
    // Parts can be null in the schedules and are passed over.
    for (int i = 0; i < FSchedules->PartCount(); ++i)
        if (const TExportingPart* P = FSchedules->Part(i); P && P->PartNarrativeAssignment() == Assignment)
            return true;
    return false;
}

// Joins the narratives, or with Justifications the enhancement texts, of the parts with the given
// assignment, in the order of the parts. Empty texts are left out, so they add no blank
// paragraphs: "A", an empty text and "B" give A and B with one blank line between. No match gives
// an empty string.
QString TExportingBill::JoinPartTexts(uint8_t Assignment, bool Justifications) const
{
    QStringList Texts;
    for (int i = 0; i < FSchedules->PartCount(); ++i) {
        const TExportingPart* P = FSchedules->Part(i);
        if (!P || P->PartNarrativeAssignment() != Assignment)
            continue;
        const QString Text = Justifications ? P->PartEnhJustification() : P->PartNarrative();
        if (!Text.isEmpty())
            Texts << Text;
    }
    return Texts.join(QStringLiteral("\r\n\r\n"));
}

bool TExportingBill::HasAppendedPartNarratives() { return AnyPartAssigned(pnaAppendedToNarrative); }
// A single appended part is enough to keep the bill's own narrative: with one part set to replace
// it and another to be appended, this is false and HasAppendedPartNarratives is true. Without that
// rule the appended text would have nothing to follow.
bool TExportingBill::PartNarrativesReplaceNarrative()
{
    return AnyPartAssigned(pnaInsteadOfNarrative) && !AnyPartAssigned(pnaAppendedToNarrative);
}
// The four collecting methods do not consult the two questions above. ReplacingPartNarratives
// returns its text even where an appended part stops it from replacing anything, so the caller has
// to ask first.
QString TExportingBill::ReplacingPartNarratives() { return JoinPartTexts(pnaInsteadOfNarrative, false); }
QString TExportingBill::AppendedPartNarratives() { return JoinPartTexts(pnaAppendedToNarrative, false); }
QString TExportingBill::ReplacingPartEnhJustifications() { return JoinPartTexts(pnaInsteadOfNarrative, true); }
QString TExportingBill::AppendedPartEnhJustifications() { return JoinPartTexts(pnaAppendedToNarrative, true); }

// Template data fields

QString TExportingBill::DocsTagDescription(TExportingTemplate* T, const QString& Format)
{
    (void)Format;
    const TFile* File = OwningFile();
    // Options are reached through the template, so each link is tested before the next is used. A
    // file without document tags gets no explanation at all.
    if (!File || !T || !File->HasDocsTags() || !T->ExportOptions() || !T->ExportOptions()->BillEP())
        return QString();
    const TBillExportOptions* O = T->ExportOptions()->BillEP();
    const TExportPhrase* Phrase = nullptr;
    // Whether there are tags comes from the file, but their style from FileUI. A style not listed
    // here leaves Phrase null and gives an empty text, so a new style needs its own phrase.
    switch (FileUI->DocsTagType()) {
    case dttRomanLower: Phrase = O->DocsTagRomanLower(); break;
    case dttRomanUpper: Phrase = O->DocsTagRomanUpper(); break;
    case dttNumeric: Phrase = O->DocsTagNumeric(); break;
    case dttAlphaLower: Phrase = O->DocsTagAlphaLower(); break;
    case dttAlphaUpper: Phrase = O->DocsTagAlphaUpper(); break;
    case dttAlphaMixed: Phrase = O->DocsTagAlphaMixed(); break;
    }
    if (!Phrase)
        return QString();
    // The phrase is the template's own RTF, with any data it names already
    // escaped by the evaluation: it is not escaped a second time.
    TkrObjTokenData Data(this);
    return EvaluatePhrase(T, Phrase, &Data);
}

QString TExportingBill::PropertyDescription(TExportingTemplate* T, const QString& Format)
{
    if (!T)
        return QString();
    // The base class text comes first and is returned alone when the template has no property
    // phrases.
    QString Result = TExportingDocument::PropertyDescription(T, Format);
    const TPropertyPhrases* Phrases = T->ExportOptions() ? T->ExportOptions()->PropertyPhrases() : nullptr;
    if (!Phrases)
        return Result;
    // The order of this table is the order in which the explanations appear, whatever the order of
    // the lines in the bill.
    const std::pair<TPropertyType, TPropertyPhrase*> Kinds[] = {
        {ptEstimated, Phrases->Estimated()},
        {ptPrintOut, Phrases->PrintOut()},
        {ptReceipt, Phrases->Receipt()},
        {ptInvoice, Phrases->Invoice()},
    };
    // The lines are walked once for every kind that has a phrase.
    unsigned Wanted = 0;
    for (const auto& [Kind, Phrase] : Kinds)
        if (Phrase)
            Wanted |= TExportingPart::PropertyBit(Kind);
    // Only the kinds that have a phrase are looked for, and with none the walk over the lines is
    // skipped. If receipts alone have a phrase, only their bit is asked for, and an invoice line
    // adds nothing.
    const unsigned Present = Wanted ? FSchedules->PropertiesPresent(Wanted) : 0;
    for (const auto& [Kind, Phrase] : Kinds) {
        if (!Phrase || !(Present & TExportingPart::PropertyBit(Kind)))
            continue;
        const QString Explanation = Phrase->Explanation();
        // The explanation is plain text and is escaped here, because TranslateDataObj hands the
        // whole result on as RTF. This differs from the document tag phrase, which is RTF already.
        if (!Explanation.isEmpty())
            Result += QStringLiteral("\r\n ") + RTFEscape(Explanation, Format);
    }
    return Result;
}

// Answers three fields itself and passes all others to the base class. Names are compared exactly,
// in capitals, and Obj plays no part in the three. The kind of answer matters: text marked as RTF
// has to be escaped by the method that built it.
TDataAnswer TExportingBill::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                             const QString& Obj, const QString& Field, const QString& Format)
{
    if (Field == u"DOCSTAGEXPLANATION")
        return TDataAnswer::RTF(DocsTagDescription(T, Format));
    if (Field == u"PROPERTYDESCRIPTION")
        return TDataAnswer::RTF(PropertyDescription(T, Format));
    // The bill names no receiving parties of its own.
    if (Field == u"RECEIVINGPARTIES")
        return TDataAnswer::Plain(ReceivingParties());
    return TExportingDocument::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

bool TExportingBill::DoRatesAsGlobal() const
{
    if (!FDontDescribeRatesWhenSameAsPartOne)
        return false;
    // Part one is the measure for the others, so the walk starts at the second part. A bill with
    // one part or none therefore answers true when the setting is on, and a part that is null or
    // of another class answers false.
    for (int i = 1; i < FSchedules->PartCount(); ++i) {
        const auto* P = dynamic_cast<const TExportingBillPart*>(FSchedules->Part(i));
        if (!P || !P->RatesAreAsPartOne())
            return false;
    }
    return true;
}

// Tells the totals engine whether the bill claims a row through its summary; CalculateAsBilled
// passes it in as the claim rule. It reads the settings of the document attached to the bill's
// case details, so a change to a section's claim type changes the engine's rounding at the next
// run.
bool kr::BillClaimsThroughSummary(const TBill& Bill, TkrDataType RowType, TPartyPosition Position)
{
    const TCaseDetails* Details = Bill.CaseDetails();
    const auto* Doc = Details ? dynamic_cast<const TExportingBill*>(Details->ExportingBill()) : nullptr;
    // A bill without an exporting document of this class has no settings to ask, and the general
    // rule for the row type decides.
    if (!Doc)
        return DefaultBilledClaim(RowType);
    // Success fees have no section, and without these two tests ClaimType would count them as
    // summary claims whatever the bill's switches say. Counsel's fees and the solicitor's follow
    // different switches.
    if (RowType == dtCounselSuccessFees)
        return Doc->SuccessFeeOnSAS();
    if (RowType == dtSuccessFees)
        return Doc->SuccessFeeOnCostsOfAssessment();
    return Doc->ClaimType(RowType, Position) == bacSummary;
}
