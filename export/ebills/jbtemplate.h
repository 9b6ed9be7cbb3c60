// The base of the Precedent S electronic-bill templates.
//
// One template turns a bill's electronic-bill document (TJBill) into up to
// three outputs in one export: the XML electronic bill (root "x:Bill"), the
// RTF print version (a run of landscape pages), and a workbook filled from a
// shipped XLSX file, either through the filler (the injector route) or by
// opening the file in the spreadsheet writer (the writer route).
//
// The order of pages and sheets, the two routes and the sheet numbers are
// fixed here; the subclasses change names, colours, groupings and layouts
// through the virtual table below. The page and sheet writers are virtual:
// the front sheet, certificates, chronology, communications, budget and
// detailed bill are written here (jbpages.cpp for the print version,
// jbsheets.cpp for the workbooks); the other sheets by their families.
//
// The XML bill is checked against the program's own schema in memory before
// it is written: a document that does not match it is never written.
#pragma once

#include "export/billmodel/ebilltemplates.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TJBill;
class TXmlNode;

namespace kr::ebills {
// The namespace of the XML bill: one constant for its writer, its schema
// and its reader.
QString BillSchemaNamespace();
// The schema's file name in the program's schema folder.
QString BillSchemaFileName();
// What every e-bill export sets on its template and document: inter partes
// only, no routine items, no party grouping, an inter partes bill without
// certificates.
void SetEBillSwitches(TExportingTemplate& Template, TJBill& Doc);
// The page and form settings every workbook e-bill starts from: Calibri
// 11 pt on landscape A4, narrow margins, no header or footer text, a form
// without protection or shading, not a columned bill.
void SetEBillPageDefaults(TExportingTemplate& Template);
// The header and footer texts: the e-bill options' phrases evaluated on
// the document (nothing without e-bill options).
void SetEBillHeaderFooter(TExportingTemplate& Template, TExportingDocument* Doc);
// Runs Pages inside one section of the export's RTF writer, started on a
// new page and closed also when Pages throws (the error goes on).
void WriteInSection(const std::function<void()>& Pages);
// Runs Step with Flag set, clearing it afterwards also when Step throws.
void WithFlagSet(bool& Flag, const std::function<void()>& Step);
// A part of an XML bill as a reader works it out from what the bill states,
// as its format has it: the profit of the part's work (each item's time at
// its member's rate, or its lump sum), held to the part's limit; its success
// fee at the part's one percentage of the profit of all its items, its
// hearings' summarily assessed profit among them; VAT at the part's one
// rate on the profit and fee it states. The format states an item's time
// to a hundredth of an hour and no amount: Amounts (by the item's Id), where
// given, are the items' own amounts, which that rounding cannot reach.
struct TXMLStatedPart
{
    QString PartID;
    Currency Net, Vat;
};
std::vector<TXMLStatedPart> ReadXMLParts(const TXmlDocument& XML, const std::map<QString, Currency>& Amounts = {});
} // namespace kr::ebills

class TJBTemplate : public TXLSXTemplate
{
public:
    TJBTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);
    ~TJBTemplate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The logical sheets the workbook writers use.
    enum TLogicalSheet : int32_t {
        lsFrontSheet = 1,
        lsCertificates = 2,
        lsSynopsis = 3,
        lsChronology = 4,
        lsLegalTeam = 5,
        lsFundingTable = 6,
        lsSAC = 7,
        lsSummaryByPhase = 8,
        lsSummaryByTask = 9,
        lsBudgetComparison = 10,
        lsSummaryByPart = 11,
        lsCommsSummary = 12,
        lsDetailedBill = 14,
    };
    // The table kinds of the colour and fill questions.
    enum TTableKind : int32_t {
        tkLegalTeam = 0,
        tkFundingTable = 1,
        tkSAC = 2,
        tkDetailedBill = 3,
        tkBudgetComparison = 4,
        tkSummaryByPhase = 5,
        tkSummaryByTask = 6,
        tkSummaryByPart = 7,
        tkCommsSummary = 8,
    };
    // A theme colour and tint; a theme of -1 is no fill.
    struct TCalculatedFill
    {
        int32_t Theme = -1;
        double Tint = 0;
    };

    // ---- Overrides of the bases ----------------------------------------
    void DefaultValues() override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override;
    // The print version; the section is closed also when a page writer
    // throws, and the error goes on.
    void RTFExport(TExportingDocument* Doc) override;
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    // The document checked against its schema in memory, then written
    // durably; a mismatch or a failed write is reported and writes nothing.
    void SaveToFile() override;
    void StyleMoneyFormat(TXLSXiStyle& S) const override;
    void FormatMoneyFormat(TkrXLSFormat& F) const override;
    QList<double> PreviewInfo() const override;
    int32_t PageOffset() const override { return 1; }
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;

    // ---- Front sheet text and the print version ----------------------------
    virtual QString VersionText() const { return {}; }
    virtual void ExportPrintVersion(TJBill* Doc);

    // ---- Writer-route sheets -------------------------------------------------
    virtual void ExportFrontSheetXLS(TJBill* Doc);
    virtual void ExportCertificatesXLS(TJBill* Doc);
    virtual void ExportNarrativeXLS(TJBill*) {}
    virtual void ExportChronologyXLS(TJBill*) {}
    // The first-generation workbook's legal team, summarily assessed costs
    // and detailed bill (jbnewbillsheets.cpp); version 2 has its own.
    virtual void ExportLTMXLS(TJBill* Doc);
    virtual void ExportFundingTableXLS(TJBill* Doc);
    virtual void ExportBudgetComparisonXLS(TJBill* Doc);
    virtual void ExportSACXLS(TJBill* Doc);
    virtual void ExportDetailedBillXLS(TJBill* Doc);
    virtual void ExportSummaryByPhaseXLS(TJBill* Doc);
    virtual void ExportSummaryByTaskXLS(TJBill* Doc);
    virtual void ExportSummaryByPartXLS(TJBill* Doc);
    virtual void ExportCommsSummaryXLS(TJBill* Doc);

    // ---- Injector-route sheets -----------------------------------------------
    virtual void ExportFrontSheetXLSXi(TJBill* Doc);
    virtual void ExportCertificatesXLSXi(TJBill* Doc);
    virtual void ExportNarrativeXLSXi(TJBill* Doc);
    virtual void ExportChronologyXLSXi(TJBill* Doc);
    virtual void ExportLTMXLSXi(TJBill* Doc);
    virtual void ExportFundingTableXLSXi(TJBill* Doc);
    virtual void ExportBudgetComparisonXLSXi(TJBill* Doc);
    virtual void ExportSACXLSXi(TJBill* Doc);
    virtual void ExportDetailedBillXLSXi(TJBill* Doc);
    // The rows of the first-generation workbook's task summary, whose
    // figures that workbook computes from the detailed bill.
    virtual void ExportSummaryByTaskXLSXi(TJBill* Doc);
    // Blank rows in every column's style until row 5 is filled, from row
    // Row on (the row after the last line).
    void AddDetailedBillFillerRows(TJBill* Doc, int Row);

    // ---- Print-version pages -------------------------------------------------
    virtual void ExportFrontSheetRTF(TJBill* Doc);
    virtual void ExportCertificatesRTF(TJBill* Doc);
    virtual void ExportNarrativeRTF(TJBill* Doc);
    virtual void ExportChronologyRTF(TJBill* Doc);
    virtual void ExportLTMRTF(TJBill* Doc);
    virtual void ExportSummaryByPhaseRTF(TJBill* Doc);
    virtual void ExportSummaryByTaskRTF(TJBill* Doc);
    virtual void ExportBudgetComparisonRTF(TJBill* Doc);
    virtual void ExportFundingTableRTF(TJBill* Doc);
    virtual void ExportSummaryByPartRTF(TJBill* Doc);
    virtual void ExportCommsSummaryRTF(TJBill* Doc);
    virtual void ExportSACRTF(TJBill* Doc);
    virtual void ExportDetailedBillRTF(TJBill* Doc);

    // ---- Part names of the shipped workbook ----------------------------------
    virtual QString FrontSheetName() const { return QStringLiteral("sheet2"); }
    virtual QString CertificatesSheetName() const { return QStringLiteral("sheet3"); }
    virtual QString NarrativeSheetName() const { return QStringLiteral("sheet4"); }
    virtual QString ChronologySheetName() const { return QStringLiteral("sheet5"); }
    virtual QString Sheet6Name() const { return QStringLiteral("sheet6"); }
    virtual QString PhaseSummarySheetName() const { return QStringLiteral("sheet7"); }
    virtual QString TaskSummarySheetName() const { return QStringLiteral("sheet8"); }
    virtual QString Sheet9Name() const { return QStringLiteral("sheet9"); }
    virtual QString Sheet10Name() const { return QStringLiteral("sheet10"); }
    virtual QString PartSummarySheetName() const { return QStringLiteral("sheet11"); }
    virtual QString Sheet12Name() const { return QStringLiteral("sheet12"); }
    virtual QString Sheet13Name() const { return QStringLiteral("sheet13"); }
    virtual QString Sheet14Name() const { return QStringLiteral("sheet14"); }
    virtual QString Sheet15Name() const { return QStringLiteral("sheet15"); }
    virtual QString Sheet16Name() const { return QStringLiteral("sheet16"); }
    virtual QString Sheet17Name() const { return QStringLiteral("sheet17"); }
    virtual QString Sheet18Name() const { return QStringLiteral("sheet18"); }
    virtual QString SACSheetTitle() const { return QStringLiteral("12. Summarily Assessed Costs"); }
    virtual QString LTMTableName() const { return QStringLiteral("table1"); }
    virtual QString BudgetTableName() const { return QStringLiteral("table2"); }
    virtual QString FundingTableName() const { return QStringLiteral("table3"); }
    virtual QString SACTableName() const { return QStringLiteral("table4"); }
    virtual QString DetailTableName() const { return QStringLiteral("table5"); }

    // ---- Colours, titles and groupings ---------------------------------------
    virtual TCalculatedFill CalculatedFill(TJBill* Doc, int32_t Kind) const;
    virtual TColor HeaderColour(TJBill*, int32_t) const { return 0xFFFFFF; }
    virtual TColor CalculatedColour(TJBill*, int32_t) const { return 0xFFFFFF; }
    virtual TColor TotalsColour(TJBill*) const { return 0xFFFFFF; }
    virtual TColor ChronologyHeaderColour(TJBill*) const { return 0xFFFFFF; }
    virtual TColor PartBandColour(TJBill*) const { return 0xC0C0C0; }
    virtual TColor PhaseBandColour(TJBill*) const { return 0xFFFFFF; }
    virtual TColor PartyBandColour(TJBill*) const { return 0xFFFFFF; }
    virtual bool WantPartHeadings(TJBill* Doc) const;
    virtual bool GroupByPhase(TJBill*) const { return false; }
    virtual bool GroupByParty(TJBill*) const { return false; }
    virtual bool WantPartyOrderColumn() const { return false; }
    virtual QString FundingTableTitle() const { return QStringLiteral("FUNDING & PARTS TABLE"); }
    virtual QString SACTitle() const { return QStringLiteral("TABLE OF COSTS AS SUMMARILY ASSESSED"); }
    virtual QString LTMTitle() const
    {
        return QStringLiteral("LEGAL TEAM, HOURLY RATES AND COUNSEL'S SUCCESS FEES");
    }
    // The workbook sheet of a logical sheet.
    virtual int32_t SheetNumber(int32_t Logical, bool Preview) const;

    // ---- Styles of the injector-route writers ----------------------------------
    static void SetStyleFont(TXLSXiStyle& S, double Size);
    void ApplyCalculatedFill(TJBill* Doc, TXLSXiStyle& S, int32_t Kind) const;
    static QString EBillMoneyFormatCode();

    bool NeedsXLSXi() const { return FNeedsXLSXi; }

    // ---- The XML element writers, in document order ----------------------------
    void WriteFrontSheetXML(TJBill* Doc);
    void WriteCertificatesXML(TJBill* Doc);
    void WriteSynopsisXML(TJBill* Doc);
    void WriteChronologyXML(TJBill* Doc);
    void WriteTeamMembersXML(TJBill* Doc);
    void WritePartsXML(TJBill* Doc);
    void WriteSAHearingsXML(TJBill* Doc);
    void WriteBudgetPhasesXML(TJBill* Doc);
    void WriteWorkXML(TJBill* Doc);
    // After the whole document is built: the question for the parts whose
    // figures, as a reader works them out, are not the bill's.
    void FindWhatXMLCannotState(TJBill* Doc);
    static QString WorkTypeText(int32_t WorkType);

    // The comment before the root: the program version, the date and the
    // case file's name without its folder.
    static QString CommentText(const QString& CaseFileName, const QString& DateText);
    // The document as it is written: the declaration, the comment of the
    // last build, then the root.
    QByteArray XMLBytes() const;

    // For tests: changes the built document just before it is checked and
    // written (null: none).
    using TBeforeSaveHook = void (*)(TXmlDocument& Document);
    static TBeforeSaveHook InstallBeforeSaveHook(TBeforeSaveHook Hook);

protected:
    bool FNeedsXLSXi = false;

private:
    QString FComment;
    // What the XML bill's parts cannot state as the bill claims it: the
    // question asked before the file is written (empty: none).
    QString FCannotState;
    bool FInXLSExport = false;
    QString PhraseText(TExportPhrase* Phrase, TkrObj* Data);
};
