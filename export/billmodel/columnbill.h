// The common base of every bill of costs written in money columns.
//
// The base decides what a column bill contains and in which order: the
// front sheet, the narrative and rates, the parts with their sections, the
// summaries, the fee-earner schedule, the separate schedules, the back
// sheet and the summaries with missing disbursements marked. It decides
// which export phrase describes each line and which flags each line
// carries, and hands every line to a writer of its own that a column class
// supplies. It never computes a column position or draws a cell: the 3-, 4-
// and 6-column bills derive from it and alone know the column geometry.
//
// Every text handed to the line writers is RTF: phrases evaluated by the
// token evaluator (which escapes the data it fills in) or fragments built
// here with every data value escaped. Notes travel as plain data text and
// are escaped by the writer that prints them.
//
// The companion templates (schedule, front sheet, back sheet, fee-earner
// schedule) live in a higher layer; the base reaches the schedule and the
// front sheet through the two small writer interfaces declared below,
// which those templates implement.
#pragma once

#include "core/work/disbursementlist.h"
#include "export/model/exportingtemplate.h"
#include "export/options/exportoptiontypes.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TExportingBill;
class TExportingBillContainerItem;
class TExportingBillPart;
class TExportingBillPhase;
class TExportingBillSectionProperties;
class TExportingList;
class TExportingSchItem;
class TExportingSolicitorSuccessFee;
class TExportPhrase;
class TkrObj;

// The numbering pass of one walk over an exported bill.
enum TDummyExport : uint8_t {
    deNone = 0,    // write, taking new item numbers
    deExplore = 1, // write nothing; store each line's item number
    deStored = 2,  // write, printing the stored item numbers
};

// How much of a procedural step a walk writes.
enum TProcStepDetail : uint8_t { psdEverything = 0, psdInfo = 1, psdWork = 2 };

// What a column bill asks of the template that writes its separate
// schedules.
class TBillScheduleWriter
{
public:
    virtual ~TBillScheduleWriter();

    // A blank line in the schedule layout.
    virtual void ExportBlankLine() = 0;
    // Prepares the heading of the next schedule from its first line.
    virtual void ExportHeading(TExportingSchItem* Ob) = 0;
    // One line of a schedule, with its amount when Amounts.
    virtual void ExportItem(TExportingBill* Bll, TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore) = 0;
    // One summary line of a schedule.
    virtual void ExportSummaryItem(TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore) = 0;
};

// What a column bill asks of the front sheet it writes its narrative and
// rates on.
class TBillFrontSheetWriter
{
public:
    virtual ~TBillFrontSheetWriter();

    // One paragraph; an empty text gives an empty paragraph.
    virtual void ExportText(const TRTFText& s, bool Tramlines, TParagraphAlignment Alignment,
                            const QStringList* Notes) = 0;
    // One rates line: description and amount.
    virtual void ExportRatesText(const TRTFText& s, const TRTFText& s2, const QStringList* Notes) = 0;
};

class TColumnBill : public TExportingTemplate
{
public:
    // --- Construction
    TColumnBill(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                TGridObject* aParent = nullptr);
    ~TColumnBill() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Layout settings (setters mark the template changed on a change)
    int32_t DoubleLineSpacing() const { return FDoubleLineSpacing; }
    void SetDoubleLineSpacing(int32_t Value);
    int32_t PenceColumnWidth() const { return FPenceColumnWidth; }
    void SetPenceColumnWidth(int32_t Value);
    int32_t HeaderLineBottom() const { return FHeaderLineBottom; }
    void SetHeaderLineBottom(int32_t Value);
    int32_t HeaderLineMid() const { return FHeaderLineMid; }
    void SetHeaderLineMid(int32_t Value);
    int32_t HeaderLineTop() const { return FHeaderLineTop; }
    void SetHeaderLineTop(int32_t Value);
    int32_t HeaderRowHeight() const { return FHeaderRowHeight; }
    void SetHeaderRowHeight(int32_t Value);
    bool IsCLSIPBill() const { return FIsCLSIPBill; }
    void SetIsCLSIPBill(bool Value);

    // --- Run-time state (setters only store)
    TColor GraphicLineColour() const { return FGraphicLineColour; }
    void SetGraphicLineColour(TColor Value) { FGraphicLineColour = Value; }
    bool DoTableLines() const { return FDoTableLines; }
    void SetDoTableLines(bool Value) { FDoTableLines = Value; }
    bool DoGraphicLines() const { return FDoGraphicLines; }
    void SetDoGraphicLines(bool Value) { FDoGraphicLines = Value; }
    // The companion templates and the host bill are borrowed, never owned.
    TExportingTemplate* FSTemplate() const { return FFSTemplate; }
    void SetFSTemplate(TExportingTemplate* Value) { FFSTemplate = Value; }
    TExportingTemplate* BSTemplate() const { return FBSTemplate; }
    void SetBSTemplate(TExportingTemplate* Value) { FBSTemplate = Value; }
    TExportingTemplate* SchTemplate() const { return FSchTemplate; }
    void SetSchTemplate(TExportingTemplate* Value) { FSchTemplate = Value; }
    TExportingTemplate* FETemplate() const { return FFETemplate; }
    void SetFETemplate(TExportingTemplate* Value) { FFETemplate = Value; }
    TColumnBill* HostBillForCLSSchedule() const { return FHostBillForCLSSchedule; }
    void SetHostBillForCLSSchedule(TColumnBill* Value) { FHostBillForCLSSchedule = Value; }
    bool SchedulesOnly = false;
    bool IsCLSSchedule = false;
    // The bill being written; set for the length of one RTFExport.
    TExportingBill* ExportingBill() const { return FEXportingBill; }
    // Right edges of the phase-summary table's cells, in twips.
    int32_t PSTotalCostsCol = 0;
    int32_t PSBudgetCol = 0;
    int32_t PSPostCostsCol = 0;
    int32_t PSPreCostsCol = 0;
    int32_t PSDescCol = 0;

    // --- Inherited operations replaced
    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // The whole bill for a TExportingBill; the styles and page settings
    // alone for any other document.
    void RTFExport(TExportingDocument* Doc) override;
    // The court and parties heading belongs to the front sheet.
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportSimpleText(const QString& s) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    TExportTemplateKind ExportTemplateKind() const override;

    // --- Column lines for what follows
    void SetColumnLines(bool Enable);
    // The kind of column lines Bill asks of this template: the legal-aid
    // schedule has its own setting.
    TBillColumnLines RequestedColumnLines(const TExportingBill* Bill) const;

    // --- Operations a column class may replace
    virtual void ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport);
    virtual bool ExportMarkedSummaries(TExportingBill* Bill);
    virtual void ExportPartRates(TExportingBillPart* Part, bool Schedules, bool SameRates, bool InPart,
                                 TDummyExport DummyExport, TBillFrontSheetWriter* FrontSheet);
    virtual void ExportProcSteps(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport,
                                 bool& PageStarted, TProcStepDetail Detail);
    // A hook: the family-fixed-fee table restyles texts.
    virtual void DecorateItemText(TRTFText& Text, TkrObj* Item);
    // A hook: a row's item number as the layouts write it (the number as
    // plain text here; the family-fixed-fee bills style it with its row).
    virtual TRTFText RowNumberText(const QString& Number);
    virtual void ExportPartyWork(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport,
                                 bool& PageStarted, TExportingList* List);
    virtual void ExportSection(TExportingList* Items, TExportingList* Summary, TExportingBillPart* Part,
                               TkrDataType DT, bool Schedules, TDummyExport DummyExport, TClaimType ClaimType,
                               bool& PageStarted, bool BlankLineBefore);
    virtual void ExportItem(TExportingSchItem* Obj, TExportingBillPart* Part, TkrDataType DT, bool Single,
                            bool Underline, TBillItemType ItemType, bool Schedules, bool UnderlineLast,
                            bool InSchedule, bool IsFirst, bool IsLast, TDummyExport DummyExport,
                            TClaimType ClaimType, bool WithNotes);
    virtual TRTFText GetScheduleReference();
    virtual bool ExportDisbursements(TExportingList* List, TExportingBillPart* Part, TDummyExport DummyExport,
                                     bool Counsel, bool Expert, bool Other, bool RequireDisbursement);
    virtual void ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part) = 0;
    virtual void ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase) = 0;
    virtual void ExportSubItems(TExportingBillPart* Part, TDummyExport DummyExport);
    virtual void ExportWorkDoneItem(TExportingBillPart* Part, TExportingBillContainerItem* Item,
                                    TDummyExport DummyExport, bool DoHeading, bool SplitByClaim,
                                    TClaimType ClaimType);
    virtual void ExportPhaseSummary(TExportingBill* Bill, bool MarkBlanks, bool WithHeading);
    // A hook: the phase templates write each call as one row.
    virtual void ExportPhaseGroup(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post,
                                  const TRTFText& Total, const TRTFText& Budget, bool ShowBudget, bool IsHeading,
                                  bool IsTotal);
    // One row of the phase-summary table (a service for the phase templates).
    virtual void ExportPhaseSummaryRow(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post,
                                       const TRTFText& Total, const TRTFText& Budget, bool ShowBudget,
                                       bool BottomBorder, bool TopBorder, int32_t LeftPos);
    // The cell edges from PSDescCol; the column width.
    virtual int32_t SetPhaseSummaryColumns(bool ShowBudget);
    // A hook run before the phase summary.
    virtual void BeforePhaseSummary();
    virtual void ExportPartSummary(TExportingBill* Bill, bool MarkBlanks) = 0;
    virtual void ExportBillSummary(TExportingBill* Bill, bool MarkBlanks);
    virtual void ExportLegalAidSummary(TExportingBill* Bill);
    // Whether ExportLegalAidSummary writes a summary.
    virtual bool WritesLegalAidSummary() const { return ISCLS(); }
    virtual void ExportBlankLine(bool Schedules) = 0;
    // A blank line that keeps with nothing: a block kept with the next
    // ends with the line before it, so the blocks on either side each stand
    // on one page, and a long run of them is not kept as one, which would
    // be more than a page and broken anywhere. The block after it begins a
    // table of its own.
    void ExportBlankLineBetweenBlocks();
    virtual void ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes) = 0;
    virtual void SetupGraphicColumnLines(TExportingBill* Bill) = 0;
    // True here; the traditional layouts answer false.
    virtual bool SupportsTableLines() const;
    // The bill's ShowBudgetInSummary; true without a bill.
    virtual bool ShowBudgetColumn() const;
    // A centred page field between dashes, then the file identification
    // right-aligned in small print.
    virtual TRTFText BodyFooter(TExportingDocument* Doc);
    // The file identification right-aligned in small print.
    virtual TRTFText FrontSheetFooter(TExportingDocument* Doc);
    virtual void ExportNarrativeRatesEnh(TExportingBill* Bill, TDummyExport DummyExport,
                                         TBillFrontSheetWriter* FrontSheet);
    virtual void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                                      TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent,
                                      bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                      bool DoBlankLineBefore, TDummyExport DummyExport, TClaimType CLSIP,
                                      const QStringList* Notes) = 0;
    virtual void ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart* Pt, bool DoBlankLineBefore,
                                        TDummyExport DummyExport, const QStringList* Notes) = 0;
    virtual void ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                                bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                                const QStringList* Notes) = 0;
    virtual void ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                                  bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                  bool DoBlankLineBefore, const QStringList* Notes) = 0;

    // --- The walk over the parts
    void ExportPart(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport, bool& PageStarted,
                    bool WithHeaderFooter);
    void ExportPhaseParts(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport, bool& PageStarted);
    void ExportChronology(TExportingBill* Bill);
    void ExportSuccessFees(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport);
    void ExportSuccessFee(TExportingSolicitorSuccessFee* Fee, TExportingBillPart* Part, TDummyExport DummyExport);
    void ExportSchedules(TExportingBill* Bill);

    // --- Narrative, part texts and rates
    void ExportPartHeading(TExportingBillPart* Part, bool InBody, TBillFrontSheetWriter* FrontSheet);
    void ExportPartEnhJustification(TExportingBillPart* Part, bool InBody, TBillFrontSheetWriter* FrontSheet);
    void ExportPartText(const TRTFText& Text, TBillFrontSheetWriter* FrontSheet, TExportingBillPart* Part);
    bool RatesSameForAllParts(TExportingBill* Bill) const;

    // --- Helpers of the line writers
    // Lines of List whose funding matches ClaimType (all for ctAll); 0 for
    // no list.
    static int CountClaimType(TExportingList* List, TClaimType ClaimType);
    // The item number a line writer prints for Obj in the pass: the next
    // number (deNone); none, but the next number stored in Obj unless the
    // line is legal aid (deExplore); Obj's stored number (deStored).
    static QString TakeItemNumber(TExportingSchItem* Obj, TDummyExport DummyExport, TClaimType CLSIP);
    // Notes as the RTF writer takes them: each line escaped.
    static QList<TRTFText> NotesRTF(const QStringList* Notes);

protected:
    // A bill phrase of the template's options evaluated on Obj (none: no
    // data object).
    TRTFText EvaluateBillPhrase(const TExportPhrase* Phrase, TkrObj* Obj);
    // The phrase "|$DATA." + Field + Format + "$|" evaluated on Obj.
    TRTFText AmountOf(const QString& Field, const QString& Format, TkrObj* Obj);
    // The same with the bill phrases' InnerColumnAmountFormat as written.
    TRTFText ColumnAmountOf(const QString& Field, TkrObj* Obj);
    // Field evaluated on Obj with the bill phrases' column format (the part's
    // column phrase); the second in italics, as the phase sub-totals are.
    TRTFText Column(const QString& Field, TkrObj* Obj);
    TRTFText ItalicColumn(const QString& Field, TkrObj* Obj);
    // The style of a text line by its number, indent and amount.
    static QString LineStyle(const QString& Number, bool DoIndent, const TRTFText& Amount);
    // A disbursement line's amount in its column by kind (counsel's fees,
    // experts' fees, other disbursements; nothing for any other kind) and its
    // description (counsel's success fee or the disbursement item phrase).
    TRTFText DisbursementAmount(TExportingSchItem* Ob);
    TRTFText DisbursementDescription(TExportingSchItem* Ob);
    // "{\cf<red>\i " + Text + "}".
    TRTFText MarkRedItalic(const TRTFText& Text) const;
    // The template's default line colour without marking it changed.
    void SetRunTimeLineColour(TColor Value);

private:
    // The sections of one part that share the part's pass.
    struct TPartPass
    {
        bool Schedules = false;
        TDummyExport DummyExport = deNone;
        bool* PageStarted = nullptr;
        // The costs section's record of the success fees on costs.
        bool CostsSFWritten = false;
    };
    void ExportContainerSection(TExportingBillPart* Part, TExportingList* List, TkrDataType DT,
                                const TExportPhrase* Heading, const TExportPhrase* SubHeading, TPartPass& Pass);
    void ExportDisbursementSection(TExportingBillPart* Part, TExportingList* List, const TExportPhrase* Heading,
                                   const TExportPhrase* SubHeading, TPartPass& Pass);
    void ExportCostsSuccessFees(TExportingBillPart* Part, bool WithBlankLine, TPartPass& Pass);
    void ListSectionItems(TExportingList* Items, TExportingList* Summary, TExportingBillPart* Part,
                          TExportingBillContainerItem* Container, TkrDataType DT, bool Single, bool Schedules,
                          bool UnderlineLast, int32_t ItemCount, TDummyExport DummyExport, bool ReferenceMode);
    // Starts a party-work or container schedule: a separator, or the first
    // schedule's page with its title.
    void ScheduleStartPage(TExportingBill* Bill, bool& PageStarted);
    TBillScheduleWriter* ScheduleWriter() const;
    // The document from the front sheet to the marked summaries.
    void ExportDocument(TExportingBill* Bill);

    TColor FGraphicLineColour = 0;
    int32_t FDoubleLineSpacing = 42;
    int32_t FPenceColumnWidth = 370;
    int32_t FHeaderLineBottom = 640;
    int32_t FHeaderLineMid = 320;
    int32_t FHeaderLineTop = 0;
    int32_t FHeaderRowHeight = 684;
    bool FDoTableLines = true;
    bool FDoGraphicLines = false;
    TExportingTemplate* FFSTemplate = nullptr;
    TExportingTemplate* FBSTemplate = nullptr;
    TExportingTemplate* FSchTemplate = nullptr;
    TExportingTemplate* FFETemplate = nullptr;
    bool FIsCLSIPBill = false;
    TColumnBill* FHostBillForCLSSchedule = nullptr;
    // While the bill's summary closes its body: its last line then stays on
    // the page of what follows it (the table's closing rows, the "Produced
    // by" line) rather than leaving that alone on a page.
    bool FSummaryEndsBody = false;
    TExportingBill* FEXportingBill = nullptr;
    // The texts of the bill phrases' InnerColumnAmountFormat and
    // ColumnFormat (null without one), read once for the walk of
    // FEXportingBill: the options stay as they are while a bill is written,
    // and every line's figures ask for them.
    struct TWalkFormats
    {
        QString InnerColumnAmount;
        QString Column;
        bool Read = false;
    };
    TWalkFormats FWalkFormats;
    // The formats above, read now if not yet in this walk; null outside a
    // walk.
    const TWalkFormats* WalkFormats();

    // The phrase of a figure token: Field with Format, plain, in the column
    // format or italic in it. Made once each: a bill evaluates the same few
    // figures on every line.
    enum class TFigureKind : uint8_t { Amount, Column, ItalicColumn };
    struct TFigure;
    struct TFigurePhrases;
    const TFigure* FigurePhrase(const QString& Field, const QString& Format, TFigureKind Kind);
    // The same past the one found last.
    const TFigure* FindFigurePhrase(const QString& Field, const QString& Format, TFigureKind Kind);
    // The figure's phrase evaluated on Obj.
    TRTFText EvaluateFigure(const TFigure* Figure, TkrObj* Obj);
    std::unique_ptr<TFigurePhrases> FFigurePhrases;
};
