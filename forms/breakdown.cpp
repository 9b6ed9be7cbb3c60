/*
 * Keeps the settings and hearings of a breakdown document, builds the hearing and judge wording
 * for its templates, and stores the settings. Construction copies the user's defaults, and a later
 * load overwrites the settings that the file is new enough to hold. Hearings enter through
 * AddSASItem; TranslateDataObj turns the shared list into text when a template asks for one of
 * three fields, and passes other fields to the base document. Schedule and fixed-costs work is
 * handed to two owned parts, FSchedules and FFixedCosts. Settings are read by name through
 * XMLTransfer, or by position through LoadFromStream.
 */
#include "forms/breakdown.h"

#include "core/calc/fixedcosts.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/textconvert.h"
#include "core/framework/transfer.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "export/billmodel/exportingbill.h"
#include "export/options/breakdownexportoptions.h"
#include "forms/breakdownschedules.h"
#include "export/options/exportoptionsphrases.h"

namespace {

// Data versions from which the later settings are stored.
constexpr int BreakdownHideZeroesVersion = 214;
constexpr int BreakdownLegalTeamVersion = 215;
constexpr int BreakdownViewTypeVersion = 218;
constexpr int BreakdownPhaseModeVersion = 227;
constexpr int BreakdownDocsScheduleVersion = 259;
constexpr int BreakdownFixedCostsVersion = 266;

// The separator before item Index of Count when a list is joined: ", "
// between, " and " before the last.
QString JoinSeparator(int Index, int Count) { return Index == Count - 1 ? QStringLiteral(" and ") : QStringLiteral(", "); }

// The one-byte N260 counsel choice as stored; a value the type does not know
// reads as each counsel shown, the default.
TN260Counsel CounselFromByte(uint8_t Value) { return Value <= n2cProcHearing ? static_cast<TN260Counsel>(Value) : n2cIndividual; }

// The grade and legal-team order choices read the same way: a byte the type
// does not know gives the default.
TGradeCategoryType GradeUseFromByte(uint8_t Value)
{
    // Only the upper bound needs testing because the byte is unsigned. An enumerator added after
    // gctDescription3 would be read back as gctDescription2 until this bound moves with it.
    return Value <= gctDescription3 ? static_cast<TGradeCategoryType>(Value) : gctDescription2;
}
TLTMSortType LTMSortFromByte(uint8_t Value) { return Value <= lstGrade ? static_cast<TLTMSortType>(Value) : lstFeeEarner; }

} // namespace

TSASBreakdownItem::TSASBreakdownItem(const TkrDate* aDate, QString aHearingType, QString aJudge)
    : FDate(std::make_unique<TkrDate>()), FHearingType(std::move(aHearingType)), FJudge(std::move(aJudge))
{
    // A null date leaves the newly made TkrDate in place, so FDate always points to an object. The
    // text builders rely on this: they call IsBlankDate on it without a null test.
    if (aDate)
        FDate->Assign(aDate);
}

TSASBreakdownItem::~TSASBreakdownItem() = default;

const TkrClassInfo& TBreakdown::StaticClass()
{
    return kr::ClassInfoFor<TBreakdown, TExportingDocument>("TBreakdown");
}
const TkrClassInfo& TBreakdown::ClassType() const { return StaticClass(); }

// Both owned parts receive this breakdown before the constructor body runs, so their own
// constructors cannot count on the user's defaults being in place yet.
TBreakdown::TBreakdown(TGridObject* aParent)
    : TExportingDocument(aParent), FSchedules(std::make_unique<TBreakdownSchedules>(this)),
      FFixedCosts(std::make_unique<TFixedCosts>(this))
{
    // A new breakdown starts from the user's last choices.
    const TBreakdownExportOptions& Defaults = BreakdownExportOptions();
    FBlankDisbMark = Defaults.DefaultBlankDisbMark();
    FBlankDisbSeparateSummary = Defaults.DefaultBlankDisbSeparateSummary();
    FBlankDatesToTop = Defaults.DefaultBlankDatesToTop();
    FShowCategories = Defaults.DefaultShowCategories();
    FShowDisbs = Defaults.DefaultShowDisbs();
    FShowParties = Defaults.DefaultShowParties();
    FCDFeeOnSuccessFee = Defaults.DefaultCDFeeOnSuccessFee();
    FSuccessFeeOnSAS = Defaults.DefaultSuccessFeeOnSAS();
    FSuccessFeeOnCostsOfAssessment = Defaults.DefaultSuccessFeeOnCostsOfAssessment();
    FCostsSFInCostsSection = Defaults.DefaultCostsSFInCostsSection();
    FHeaderFooterPageNo = Defaults.DefaultHeaderFooterPageNo();
    FHeaderFooterDate = Defaults.DefaultHeaderFooterDate();
    FHeaderFooterCoName = Defaults.DefaultHeaderFooterCoName();
    FHeaderFooterRef = Defaults.DefaultHeaderFooterRef();
    FHeaderFooterFilename = Defaults.DefaultHeaderFooterFilename();
}

TBreakdown::~TBreakdown() = default;

// Setters

void TBreakdown::SetShowCategories(bool Value) { SetField(FShowCategories, Value); }
// Loading writes the fields directly and does not pass through these setters, so anything SetField
// does besides storing the value does not happen on a load.
void TBreakdown::SetShowParties(bool Value) { SetField(FShowParties, Value); }
void TBreakdown::SetShowDisbs(bool Value) { SetField(FShowDisbs, Value); }
void TBreakdown::SetN260Counsel(TN260Counsel Value) { SetField(FN260Counsel, Value); }
void TBreakdown::SetXLSHideZeroes(bool Value) { SetField(FXLSHideZeroes, Value); }
void TBreakdown::SetN260ABExportFeeEarnerInfo(bool Value) { SetField(FN260ABExportFeeEarnerInfo, Value); }
void TBreakdown::SetN260ABGradeUseCategory(TGradeCategoryType Value) { SetField(FN260ABGradeUseCategory, Value); }
void TBreakdown::SetN260ABLTMSort(TLTMSortType Value) { SetField(FN260ABLTMSort, Value); }
void TBreakdown::SetN260ABViewType(TXLSViewType Value) { SetField(FN260ABViewType, Value); }
void TBreakdown::SetN260ABPhaseMode(uint8_t Value) { SetField(FN260ABPhaseMode, Value); }
void TBreakdown::SetN260DocsSchedule(bool Value) { SetField(FN260DocsSchedule, Value); }

// Gives null when the parent is not a TCaseDetails, or when its exporting bill is absent or of
// another type, so callers must test the result.
TExportingBill* TBreakdown::BillSettings() const
{
    const auto* Details = dynamic_cast<const TCaseDetails*>(Parent());
    return Details ? dynamic_cast<TExportingBill*>(Details->ExportingBill()) : nullptr;
}

// Hearings

void TBreakdown::AddSASItem(const TkrDate* Date, const QString& HearingType, const QString& Judge)
{
    // A hearing is dropped only when it has neither a date nor a type; a judge alone does not keep
    // it. A null date with type "Trial" is stored, which is why the text builders must cope with
    // blank dates. The null test comes first because IsBlankDate is called through the pointer.
    const bool BlankDate = !Date || Date->IsBlankDate();
    if (BlankDate && HearingType.isEmpty())
        return;
    // Entries keep the order of the calls and duplicates are not merged; the texts list hearings
    // in this same order.
    FSASItems.push_back(std::make_unique<TSASBreakdownItem>(Date, HearingType, Judge));
}

// Returns plain text, unlike the two hearing texts below, so the caller has to escape it before it
// goes into RTF.
QString TBreakdown::N260Judge() const
{
    QString Result;
    const int Count = SASItemCount();
    for (int i = 0; i < Count; ++i) {
        // A separator follows only something already written, so an empty
        // first judge leaves none behind it.
        if (i > 0 && !Result.isEmpty())
            Result += JoinSeparator(i, Count);
        // With judges "", "A" and "B", the first adds nothing, "A" gets no separator because the
        // result is still empty, and "B" is last and brings " and ", giving "A and B".
        Result += FSASItems[static_cast<size_t>(i)]->Judge();
    }
    // The stock wording serves both an empty hearing list and a list in which no hearing names a
    // judge.
    return Result.isEmpty() ? QStringLiteral("Judge/Master") : Result;
}

QString TBreakdown::N260HearingDetail(const QString& DateFormat)
{
    QString Result = RTFEscape(ReceivingPartiesPossessive(), QStringLiteral("S"));
    if (!Result.isEmpty())
        Result += u' ';
    const int Count = SASItemCount();
    Result += QStringLiteral("Statement of Costs for the hearing");
    if (Count > 1)
        Result += u's';
    Result += QStringLiteral(" on ");
    // With no hearings, 18 spaces hold the place of the date, and the stock hearing types fill the
    // brackets further down, so the sentence still reads as a form to complete.
    if (Count == 0)
        Result += QString(18, u' ');
    // Three dates come out as "D1, D2 and D3". The types are joined with "/" in a second pass over
    // the same list, so the first type belongs to the first date, and so on.
    for (int i = 0; i < Count; ++i) {
        if (i > 0)
            Result += JoinSeparator(i, Count);
        const TkrDate* Date = FSASItems[static_cast<size_t>(i)]->Date();
        Result += Date->IsBlankDate() ? QString(18, u' ') : RTFEscape(FormatDatePattern(*Date, DateFormat));
    }
    Result += QStringLiteral(" (");
    if (Count == 0)
        Result += QStringLiteral("Interim Application/Fast Track Trial");
    for (int i = 0; i < Count; ++i) {
        if (i > 0)
            Result += u'/';
        Result += RTFEscape(FSASItems[static_cast<size_t>(i)]->HearingType());
    }
    Result += u')';
    return Result;
}

// Each hearing gets its own full phrase: two entries, the second without a type, give "Trial dated
// D1 and the hearing dated D2". A blank date becomes 10 spaces, and an empty list gives an empty
// string.
QString TBreakdown::SASHearingDetailStr(const QString& DateFormat) const
{
    QString Result;
    for (int i = 0; i < SASItemCount(); ++i) {
        const TSASBreakdownItem& Item = *FSASItems[static_cast<size_t>(i)];
        if (i > 0)
            Result += QStringLiteral(" and the ");
        Result += Item.HearingType().isEmpty() ? QStringLiteral("hearing") : RTFEscape(Item.HearingType());
        Result += QStringLiteral(" dated ");
        Result += Item.Date()->IsBlankDate() ? QString(10, u' ')
                                             : RTFEscape(FormatDatePattern(*Item.Date(), DateFormat));
    }
    return Result;
}

// Overrides

TDataAnswer TBreakdown::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                         const QString& Obj, const QString& Field, const QString& Format)
{
    // The hearing texts are built as RTF with their data escaped where it
    // joins, so the evaluator must not escape them again.
    if (Field == u"N260HEARINGDESCRIPTION")
        return TDataAnswer::RTF(N260HearingDetail(Format));
    // The judge list arrives unescaped, so it is escaped here as a whole. Format goes to RTFEscape
    // here, whereas for the two hearing fields it is the date pattern.
    if (Field == u"N260JUDGE")
        return TDataAnswer::RTF(RTFEscape(N260Judge(), Format));
    if (Field == u"SASHEARINGDETAIL")
        return TDataAnswer::RTF(SASHearingDetailStr(Format));
    // The three fields above are matched on the field name alone, whatever Obj says; everything
    // else is answered by the base.
    return TExportingDocument::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

void TBreakdown::ScanStr() { TExportingDocument::ScanStr(); }

void TBreakdown::ScanFixedCosts() { FFixedCosts->ScanStr(); }

// The hearings are destroyed here, so a pointer to an item or its date must not be kept across
// this call.
void TBreakdown::Clear()
{
    TExportingDocument::Clear();
    FSchedules->Clear();
    FSASItems.clear();
}

// The bill's feed

TBillFeedSchedules* TBreakdown::BreakdownFeedSchedules() const { return FSchedules.get(); }

// An N260 of any type other than n260Original answers false, as does a breakdown that is not an
// N260.
bool TBreakdown::FeedsN260Categories() const { return FSchedules->IsN260() && FSchedules->N260Type() == n260Original; }

void TBreakdown::CreateN260Categories() { FSchedules->CreateN260Categories(); }

bool TBreakdown::FeedsFixedCosts() const { return FSchedules->IsFRC(); }

// The fixed-costs lines are built with the statement of fixed costs.
void TBreakdown::AddFixedCosts() { FSchedules->AddFixedCosts(); }

// Persistence

void TBreakdown::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "ShowCategories", FShowCategories);
    TransferBoolean(ToXML, Node, "ShowDisbs", FShowDisbs);
    TransferBoolean(ToXML, Node, "ShowParties", FShowParties);
    {
        // The enum travels through a local byte so that a value read from the file is
        // range-checked before it reaches the field. When writing, the field is left alone.
        uint8_t Counsel = static_cast<uint8_t>(FN260Counsel);
        TransferByte(ToXML, Node, "N260Counsel", Counsel);
        if (!ToXML)
            FN260Counsel = CounselFromByte(Counsel);
    }
    // A file older than a setting keeps the default the document was made with.
    const int Version = kr::Streaming().StreamingVersion();
    // The same version tests govern writing and reading, so both directions agree on which
    // settings are present. At version 218, the settings up to the view type are transferred,
    // while phase mode (227), documents schedule (259) and fixed costs (266) are passed over.
    if (Version >= BreakdownHideZeroesVersion)
        TransferBoolean(ToXML, Node, "XLSHideZeroes", FXLSHideZeroes);
    if (Version >= BreakdownLegalTeamVersion) {
        TransferBoolean(ToXML, Node, "N260ABExportFeeEarnerInfo", FN260ABExportFeeEarnerInfo);
        uint8_t Grade = static_cast<uint8_t>(FN260ABGradeUseCategory);
        uint8_t Sort = static_cast<uint8_t>(FN260ABLTMSort);
        TransferByte(ToXML, Node, "N260ABGradeUseCategory", Grade);
        TransferByte(ToXML, Node, "N260ABLTMSort", Sort);
        if (!ToXML) {
            FN260ABGradeUseCategory = GradeUseFromByte(Grade);
            FN260ABLTMSort = LTMSortFromByte(Sort);
        }
    }
    if (Version >= BreakdownViewTypeVersion) {
        // The view type has no fixed width: a byte it does not know reads as
        // the normal view rather than as a value outside the type.
        uint8_t View = static_cast<uint8_t>(FN260ABViewType);
        TransferByte(ToXML, Node, "N260ABViewType", View);
        if (!ToXML)
            FN260ABViewType = View <= xvtPageBreak ? static_cast<TXLSViewType>(View) : xvtNormal;
    }
    if (Version >= BreakdownPhaseModeVersion)
        TransferByte(ToXML, Node, "N260ABPhaseMode", FN260ABPhaseMode);
    if (Version >= BreakdownDocsScheduleVersion)
        TransferBoolean(ToXML, Node, "N260DocsSchedule", FN260DocsSchedule);
    if (Version >= BreakdownFixedCostsVersion)
        FFixedCosts->XMLTransfer(ToXML, FindTransferNode(Node, "FixedCosts", -1));
}

void TBreakdown::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // These values carry no names, so they must be read in exactly the order they were stored, the
    // base's part first. At version 109 only the three switches are read here, and FN260Counsel
    // keeps its present value.
    TExportingDocument::LoadFromStream(FS, Version);
    if (Version >= 108) {
        FShowCategories = StreamReadBoolean(FS);
        FShowDisbs = StreamReadBoolean(FS);
        FShowParties = StreamReadBoolean(FS);
    }
    // A switch of those versions that nothing reads any more.
    if (Version >= 110)
        StreamReadBoolean(FS);
    // The choice is stored as a whole integer here, not as a byte as in the XML. It is cut to its
    // low byte, then checked by the same function.
    if (Version >= 168)
        FN260Counsel = CounselFromByte(static_cast<uint8_t>(StreamReadInteger(FS) & 0xFF));
}
