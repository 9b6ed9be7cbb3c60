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

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "export/options/exportoptiontypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TExportingTemplate;

class TExportingDocument : public TKRPersistent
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
    int CasePartyCount() const { return static_cast<int>(FCaseParties.size()); }
    TkrObj* CasePartyLine(int Index) const;
    const QStringList* CasePartyNotes(int Index) const;
    // Increments the consecutive number and gives the new value: 1 first
    // after creation, 0 first after Clear.
    int32_t NextConsecutiveNumber();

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
    // Copies the notes and the three blank-line options; no other option.
    void Assign(const TGridItem* Source) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    QStringList FNotes;
    std::vector<std::unique_ptr<TkrObj>> FCaseParties;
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
