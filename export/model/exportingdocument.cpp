#include "export/model/exportingdocument.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/casedetails.h"
#include "export/options/generalexportoptions.h"

namespace {

// Data versions of the stored options: the tagged form holds the blank-line
// options from 113 and the success-fee and header choices from 117; the body
// holds the e-mail choice above 240.
constexpr int ExportingDocumentBlankOptionsVersion = 113;
constexpr int ExportingDocumentSuccessFeeVersion = 117;
constexpr int ExportingDocumentEmailsVersion = 240;

THeaderFooterType ExportingDocumentPlace(kr::ByteStream& FS)
{
    return static_cast<THeaderFooterType>(StreamReadInteger(FS) & 0xFF);
}

} // namespace

const TkrClassInfo& TExportingDocument::StaticClass()
{
    return kr::ClassInfoFor<TExportingDocument, TKRPersistent>("TExportingDocument");
}
const TkrClassInfo& TExportingDocument::ClassType() const { return StaticClass(); }

TExportingDocument::TExportingDocument(TGridObject* aParent) : TKRPersistent(aParent) {}

TExportingDocument::~TExportingDocument() = default;

TkrObj* TExportingDocument::CasePartyLine(int Index) const
{
    return Index >= 0 && Index < CasePartyCount() ? FCaseParties[size_t(Index)].get() : nullptr;
}

const QStringList* TExportingDocument::CasePartyNotes(int) const { return nullptr; }

// Options

void TExportingDocument::SetBlankDisbMark(bool Value) { SetField(FBlankDisbMark, Value); }
void TExportingDocument::SetBlankDatesToTop(bool Value) { SetField(FBlankDatesToTop, Value); }
void TExportingDocument::SetBlankDisbSeparateSummary(bool Value) { SetField(FBlankDisbSeparateSummary, Value); }
void TExportingDocument::SetSuccessFeeOnCostsOfAssessment(bool Value)
{
    SetField(FSuccessFeeOnCostsOfAssessment, Value);
}
void TExportingDocument::SetSuccessFeeOnSAS(bool Value) { SetField(FSuccessFeeOnSAS, Value); }
void TExportingDocument::SetCDFeeOnSuccessFee(bool Value) { SetField(FCDFeeOnSuccessFee, Value); }
void TExportingDocument::SetCostsSFInCostsSection(bool Value) { SetField(FCostsSFInCostsSection, Value); }
void TExportingDocument::SetHeaderFooterFilename(THeaderFooterType Value) { SetField(FHeaderFooterFilename, Value); }
void TExportingDocument::SetHeaderFooterDate(THeaderFooterType Value) { SetField(FHeaderFooterDate, Value); }
void TExportingDocument::SetHeaderFooterPageNo(THeaderFooterType Value) { SetField(FHeaderFooterPageNo, Value); }
void TExportingDocument::SetHeaderFooterCoName(THeaderFooterType Value) { SetField(FHeaderFooterCoName, Value); }
void TExportingDocument::SetHeaderFooterRef(THeaderFooterType Value) { SetField(FHeaderFooterRef, Value); }
void TExportingDocument::SetTreatEmailsAsLetters(bool Value) { SetField(FTreatEmailsAsLetters, Value); }

int32_t TExportingDocument::NextConsecutiveNumber() { return ++FConsecutiveNumber; }

// Virtual answers of a document without export parts

bool TExportingDocument::HasAppendedPartNarratives() { return false; }
bool TExportingDocument::PartNarrativesReplaceNarrative() { return false; }
QString TExportingDocument::ReplacingPartNarratives() { return QString(); }
QString TExportingDocument::AppendedPartNarratives() { return QString(); }
QString TExportingDocument::ReplacingPartEnhJustifications() { return QString(); }
QString TExportingDocument::AppendedPartEnhJustifications() { return QString(); }
bool TExportingDocument::GetSuccessFeeOnSAS() const { return FSuccessFeeOnSAS; }
QString TExportingDocument::COPTemplateTypeStr() const { return QString(); }

void TExportingDocument::Clear()
{
    FNotes.clear();
    FCaseParties.clear();
    FWantRoutines = true;
    FConsecutiveNumber = -1;
}

void TExportingDocument::Reset() { FNotes.clear(); }

Currency TExportingDocument::NOCBillPlusCourtFee()
{
    const auto* Details = dynamic_cast<const TCaseDetails*>(FindOwner(u"TCaseDetails"));
    return Details ? GrandTotalIP() + Details->NOCCourtFee() : Currency();
}

Currency TExportingDocument::NOCBillPlusDefaultCosts()
{
    const auto* Details = dynamic_cast<const TCaseDetails*>(FindOwner(u"TCaseDetails"));
    return Details ? GrandTotalIP() + Details->NOCDefCostsCertFee() + Details->NOCDefCostsCertCosts() : Currency();
}

Currency TExportingDocument::GrandTotalIP() { return Currency(); }

QString TExportingDocument::PropertyDescription(TExportingTemplate*, const QString&) { return QString(); }

// Overrides

void TExportingDocument::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TExportingDocument*>(Source);
    if (!Other)
        return;
    FNotes = Other->FNotes;
    FBlankDisbMark = Other->FBlankDisbMark;
    FBlankDatesToTop = Other->FBlankDatesToTop;
    FBlankDisbSeparateSummary = Other->FBlankDisbSeparateSummary;
}

void TExportingDocument::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "FBlankDisbMark", FBlankDisbMark);
    TransferBoolean(ToXML, Node, "FBlankDisbSeparateSummary", FBlankDisbSeparateSummary);
    TransferBoolean(ToXML, Node, "FBlankDatesToTop", FBlankDatesToTop);
    TransferBoolean(ToXML, Node, "FSuccessFeeOnCostsOfAssessment", FSuccessFeeOnCostsOfAssessment);
    TransferBoolean(ToXML, Node, "FSuccessFeeOnSAS", FSuccessFeeOnSAS);
    TransferBoolean(ToXML, Node, "FCDFeeOnSuccessFee", FCDFeeOnSuccessFee);
    TransferBoolean(ToXML, Node, "FCostsSFInCostsSection", FCostsSFInCostsSection);
    TransferByte(ToXML, Node, "FHeaderFooterFilename", FHeaderFooterFilename);
    TransferByte(ToXML, Node, "FHeaderFooterDate", FHeaderFooterDate);
    TransferByte(ToXML, Node, "FHeaderFooterPageNo", FHeaderFooterPageNo);
    TransferByte(ToXML, Node, "FHeaderFooterCoName", FHeaderFooterCoName);
    TransferByte(ToXML, Node, "FHeaderFooterRef", FHeaderFooterRef);
    if (kr::Streaming().StreamingVersion() > ExportingDocumentEmailsVersion)
        TransferBoolean(ToXML, Node, "TreatEmailsAsLetters", FTreatEmailsAsLetters);
}

void TExportingDocument::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    const TGeneralExportOptions& General = GeneralExportOptions();
    if (Version < ExportingDocumentBlankOptionsVersion) {
        FBlankDisbMark = General.OldBlankDisbMark();
        FBlankDisbSeparateSummary = General.OldBlankDisbSeparateSummary();
        FBlankDatesToTop = General.OldBlankDatesToTop();
    } else {
        FBlankDisbMark = StreamReadBoolean(FS);
        FBlankDisbSeparateSummary = StreamReadBoolean(FS);
        FBlankDatesToTop = StreamReadBoolean(FS);
    }
    if (Version < ExportingDocumentSuccessFeeVersion) {
        FSuccessFeeOnCostsOfAssessment = General.OldSuccessFeeOnCostsOfAssessment();
        FSuccessFeeOnSAS = General.OldSuccessFeeOnSAS();
        FCDFeeOnSuccessFee = General.OldCDFeeOnSuccessFee();
        return;
    }
    FSuccessFeeOnCostsOfAssessment = StreamReadBoolean(FS);
    FSuccessFeeOnSAS = StreamReadBoolean(FS);
    FCDFeeOnSuccessFee = StreamReadBoolean(FS);
    FCostsSFInCostsSection = StreamReadBoolean(FS);
    FHeaderFooterFilename = ExportingDocumentPlace(FS);
    FHeaderFooterDate = ExportingDocumentPlace(FS);
    FHeaderFooterPageNo = ExportingDocumentPlace(FS);
    FHeaderFooterCoName = ExportingDocumentPlace(FS);
    FHeaderFooterRef = ExportingDocumentPlace(FS);
}
