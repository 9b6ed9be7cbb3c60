// The base of the export documents a bill's case details keep: the bill of
// costs settings, the electronic bill, the legal-aid claim, the case plan,
// the breakdown, the disbursement report and the costs budget.
//
// A document holds two kinds of state. The document options (how blank
// disbursements are marked, whether undated lines go first, where success
// fees apply, what goes into the page header and footer) are set by the
// user and saved with the case file. The export-time state (the funding
// kinds wanted, routine items and schedule rates wanted, the notes gathered
// and the consecutive line number) is set up for one export and never saved.
//
// Descendants own their schedules and answer the part-narrative questions
// from their export parts; the base answers them neutrally (no part
// narratives) until a document has parts.
#pragma once

#include "core/bill/billfeed.h"
#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "export/options/exportoptiontypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TBill;
class TCaseDetails;
class TCaseParty;
class TExportingCasePartyItem;
class TExportingList;
class TExportingTemplate;
class TFile;
class TkrRecordedItem;
class TMatter;
namespace kr::exportmodel {
class TLinePool;
}

// The funding switches, AddNotes and AddCaseParties answer the bill's feed
// (TBillFeedDocument).
class TExportingDocument : public TKRPersistent, public TBillFeedDocument
{
public:
    explicit TExportingDocument(TGridObject* aParent = nullptr);
    ~TExportingDocument() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Saved options; each setter reports a change only when the value differs.
    bool BlankDisbMark() const { return FBlankDisbMark; }
    void SetBlankDisbMark(bool Value);
    bool BlankDatesToTop() const { return FBlankDatesToTop; }
    void SetBlankDatesToTop(bool Value);
    bool BlankDisbSeparateSummary() const { return FBlankDisbSeparateSummary; }
    void SetBlankDisbSeparateSummary(bool Value);
    bool SuccessFeeOnCostsOfAssessment() const { return FSuccessFeeOnCostsOfAssessment; }
    void SetSuccessFeeOnCostsOfAssessment(bool Value);
    // Read through GetSuccessFeeOnSAS, which a document may answer itself.
    bool SuccessFeeOnSAS() const { return GetSuccessFeeOnSAS(); }
    void SetSuccessFeeOnSAS(bool Value);
    bool CDFeeOnSuccessFee() const { return FCDFeeOnSuccessFee; }
    void SetCDFeeOnSuccessFee(bool Value);
    bool CostsSFInCostsSection() const { return FCostsSFInCostsSection; }
    void SetCostsSFInCostsSection(bool Value);
    THeaderFooterType HeaderFooterFilename() const { return FHeaderFooterFilename; }
    void SetHeaderFooterFilename(THeaderFooterType Value);
    THeaderFooterType HeaderFooterDate() const { return FHeaderFooterDate; }
    void SetHeaderFooterDate(THeaderFooterType Value);
    THeaderFooterType HeaderFooterPageNo() const { return FHeaderFooterPageNo; }
    void SetHeaderFooterPageNo(THeaderFooterType Value);
    THeaderFooterType HeaderFooterCoName() const { return FHeaderFooterCoName; }
    void SetHeaderFooterCoName(THeaderFooterType Value);
    THeaderFooterType HeaderFooterRef() const { return FHeaderFooterRef; }
    void SetHeaderFooterRef(THeaderFooterType Value);
    bool TreatEmailsAsLetters() const { return FTreatEmailsAsLetters; }
    void SetTreatEmailsAsLetters(bool Value);

    // Export-time state, read and written directly by the templates.
    bool WantCLS() const { return FWantCLS; }
    void SetWantCLS(bool Value) { FWantCLS = Value; }
    bool WantIP() const { return FWantIP; }
    void SetWantIP(bool Value) { FWantIP = Value; }
    bool WantSchRates() const { return FWantSchRates; }
    void SetWantSchRates(bool Value) { FWantSchRates = Value; }
    bool SplitCLSIP() const { return FSplitCLSIP; }
    void SetSplitCLSIP(bool Value) { FSplitCLSIP = Value; }
    bool WantRoutines() const { return FWantRoutines; }
    void SetWantRoutines(bool Value) { FWantRoutines = Value; }
    bool WantXMLTotals() const { return FWantXMLTotals; }
    void SetWantXMLTotals(bool Value) { FWantXMLTotals = Value; }
    const QStringList& Notes() const { return FNotes; }
    // The case-party lines the template prints, in the matter's order, and
    // the notes of each (null when it has none).
    TExportingList* CaseParties() const { return FCaseParties.get(); }
    int CasePartyCount() const;
    TExportingCasePartyItem* CasePartyLine(int Index) const;
    const QStringList* CasePartyNotes(int Index) const;
    // Increments the consecutive number and gives the new value: 1 first
    // after creation, 0 first after Clear.
    int32_t NextConsecutiveNumber();

    // Gathering for an export
    // The case-party lines afresh from the parties of Bill's matter (a
    // TBill; anything else changes nothing).
    void AddCaseParties(TkrObj* Bill);
    // The notes of Item, when the export wizard exports notes.
    void AddNotes(const TkrRecordedItem& Item);

    // Texts of the case. Each is empty (a count 0) without owning case
    // details; the solicitor texts without an owning case file.
    TCaseParty* PrincipalClient() const;
    QString Narrative();
    QString EnhancementDescription();
    QString CourtName() const;
    QString CourtTitle() const;
    // The court's heading as lines, appended to Lines.
    void CourtTitleLines(QStringList& Lines) const;
    QString CaseType() const;
    QString CaseNo() const;
    QString MatterOf() const;
    QString Claimant() const;
    QString Claimants() const;
    int ClaimantCount() const;
    QString Defendant() const;
    QString Defendants() const;
    int DefendantCount() const;
    QString CoRespondent() const;
    QString ThirdParties() const;
    int ThirdPartyCount() const;
    QString ShortParties() const;
    QString FullParties() const;
    // "A & ors. -v- C": the first paying and first receiving party.
    QString ShortPartiesPR() const;
    QString AssessmentBasis() const;
    QString SCCORef() const;
    QString COPBillType() const;
    QString COPPropertyAddress() const;
    QString COPBillDescription();
    QString COPBillCertDescription();
    QString COPGMStartDate(const QString& Format) const;
    QString COPGMEndDate(const QString& Format) const;
    // "the X dated ..., the Y dated ... and the Z dated ..."; an instrument
    // without a date is followed by twenty spaces to write one in.
    QString AssessmentAuthoritiesStr(TExportingTemplate* T, const QString& Format) const;
    int AssessmentAuthoritiesCount() const;

    // Parties by their part in the costs
    QString PayingParties() const;
    QString PayingPartiesNames() const;
    QString PayingPartiesPossessive() const;
    QString ReceivingParties();
    QString ReceivingPartiesBrief();
    QString ReceivingPartiesPossessive();
    QString ProtectedParties() const;
    // Whether the receiving parties are more than one (or plural).
    bool MultiReceivingParties();
    // The receiving parties when there is one, else empty; and the reverse.
    QString ReceivingPartiesSingular();
    QString ReceivingPartiesMultiple();

    // Certificates and the main client
    QString CertificateNos() const;
    QString NonMainCertificateNos() const;
    QString CertificateDates(const QString& Format = QString()) const;
    QString CertificateDate(const QString& Format = QString()) const;
    QString EmergencyCertificateDate(const QString& Format = QString()) const;
    QString CertificateDetailsStr(TExportingTemplate* T, const QString& Format) const;
    // The names of the matter's client parties in party order, one a line
    // (joined by CR LF); empty without case details.
    QString ClientNames() const;
    QString MainClientName() const;
    QString MainClientStatus() const;
    QString MainClientFirstName() const;
    QString MainClientLastName() const;
    QString MainClientTitle() const;
    QString MainClientBirthSurname() const;
    QString MainClientDateOfBirth() const;
    QString MainClientInitials() const;
    QString MainClientCasePartyTypeStr() const;
    QString MainClientCLSFundingCertificateNo() const;
    QString MainClientCCMSCertificateNo() const;

    // The solicitor firm of the case file
    QString SolicitorName() const;
    QString SolicitorAddress1() const;
    QString SolicitorAddress2() const;
    QString SolicitorAddress3() const;
    QString SolicitorAddress4() const;
    QString SolicitorPostCode() const;
    QString SolicitorAddressee() const;
    QString SolicitorDX() const;
    QString SolicitorTel() const;
    QString SolicitorFax() const;
    QString SolicitorEmail() const;
    QString SolicitorWeb() const;
    QString SolicitorRef() const;
    QString SolicitorContactName() const;
    QString SolicitorConductingSolicitor() const;
    QString SolicitorStatus() const;
    QString SolicitorVATNo() const;
    // Box Number, 1 to 14.
    QString SolicitorSupplierNo(int Number) const;
    // Address lines and post code, one a line; ServiceAddress adds the name
    // before and the DX and reference after.
    QString SolicitorAddress() const;
    QString ServiceAddress() const;
    QString LAAAccountno() const;

    // The costs draftsman and the case file
    QString DraftsmanName() const;
    QString DraftsmanFirm() const;
    QString DraftsmanDescription() const;
    // The initials, then "/" and FileNameID when the file has a name.
    QString DraftsmanRef() const;
    // The current case file's full name.
    QString FileName() const;
    // The file's name without folder and extension, with " - " and the bill's
    // description when the file holds more than one bill.
    QString FileNameID() const;
    // The export date and time (the application's clock) in Format.
    QString DateOfExport(const QString& Format) const;

    // Notice of commencement
    QString NOCCourtFee(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NOCDefCostsCertFee(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NOCDefCostsCertCosts(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NOCServiceDate(TExportingTemplate* T, const QString& Format) const;
    QString NOCHearingEstimate(TExportingTemplate* T, const QString& Format) const;

    // Page header and footer, as RTF: the pieces the document's choices put
    // there, data text escaped; empty without a template.
    virtual QString BillHeaderTop(TExportingTemplate* ET, const QString& Format);
    virtual QString BillFooter(TExportingTemplate* ET, const QString& Format);
    QString BillHeader(TExportingTemplate* ET, const QString& Format);
    QString BillHeaderPage(TExportingTemplate* ET);
    // The page-number field.
    static QString PageField();

    // Part narratives of the document's export parts. A document without
    // export parts has none: false and empty.
    virtual bool HasAppendedPartNarratives();
    virtual bool PartNarrativesReplaceNarrative();
    virtual QString ReplacingPartNarratives();
    virtual QString AppendedPartNarratives();
    virtual QString ReplacingPartEnhJustifications();
    virtual QString AppendedPartEnhJustifications();
    // The stored option; the electronic bill answers its own.
    virtual bool GetSuccessFeeOnSAS() const;
    // The kind of Court of Protection bill in its titles; empty here.
    virtual QString COPTemplateTypeStr() const;
    // Before an export: Clear empties the notes, wants routine items and
    // restarts the consecutive numbers; Reset only empties the notes.
    virtual void Clear();
    virtual void Reset();
    // The pool the lines of the document's exports are made from (see
    // exportlinepool.h).
    kr::exportmodel::TLinePool* LinePool();
    // The inter-partes grand total plus the notice-of-commencement court
    // fee, or plus the default-costs certificate fee and costs, of the case
    // details; 0 without case details.
    virtual Currency NOCBillPlusCourtFee();
    virtual Currency NOCBillPlusDefaultCosts();
    // The inter-partes grand total of the document's schedules; 0 here.
    virtual Currency GrandTotalIP();
    // What the property markers of the document's lines mean; empty here.
    virtual QString PropertyDescription(TExportingTemplate* T, const QString& Format);

    // Overrides
    // The document's DATA fields (exact upper-case names); others go to the
    // inherited answer. Data values answer as plain text; the header, footer
    // and page field as RTF.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    // "IsCLS", "IsIP" and "IsCLSandIP" from the template's funding flags.
    bool EvaluateExportCondition(TExportingTemplate* T, const QString& Field) override;
    // Copies the notes and the three blank-line options; no other option.
    void Assign(const TGridItem* Source) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    TCaseDetails* Details() const;
    TMatter* Matter() const;
    TFile* OwningFile() const;
    TBill* OwningBill() const;
    // One text of the parties of a type in the costs (see the .cpp).
    QString PartiesText(uint8_t PartyType, bool Names, bool Possessive, bool The, bool StatusRequired,
                        bool* Multiple) const;
    // The header or footer text: the pieces placed at Where.
    QString HeaderFooterText(THeaderFooterType Where, const QString& Format) const;

    QStringList FNotes;
    std::unique_ptr<TExportingList> FCaseParties;
    kr::exportmodel::TLinePool* FLinePool = nullptr;
    bool FWantIP = true;
    bool FWantCLS = true;
    bool FSplitCLSIP = false;
    bool FWantSchRates = false;
    bool FMultiReceivingParties = false;
    bool FBlankDisbMark = false;
    bool FBlankDatesToTop = false;
    bool FBlankDisbSeparateSummary = false;
    bool FSuccessFeeOnCostsOfAssessment = false;
    bool FSuccessFeeOnSAS = false;
    bool FCDFeeOnSuccessFee = false;
    bool FCostsSFInCostsSection = false;
    THeaderFooterType FHeaderFooterFilename = hftNone;
    THeaderFooterType FHeaderFooterDate = hftNone;
    THeaderFooterType FHeaderFooterPageNo = hftNone;
    THeaderFooterType FHeaderFooterCoName = hftNone;
    THeaderFooterType FHeaderFooterRef = hftNone;
    bool FWantXMLTotals = true;
    bool FWantRoutines = true;
    int32_t FConsecutiveNumber = 0;
    bool FTreatEmailsAsLetters = false;
};
