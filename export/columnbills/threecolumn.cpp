/*
 * Turns attendances, disbursements, plain texts and totals into rows of up to six texts and passes
 * each row to the virtual ExportRow, which a derived layout writes. Writers that receive a
 * TDummyExport also run in an exploring pass, where they ask for item numbers but write nothing,
 * so numbering has to come before the early return. For totals, the schedule flag and the claim
 * type choose between two sets of figures, whose field names end in CLS or IP. The column
 * positions that are edited, stored and answered as tokens here also place the graphic lines.
 */
#include "export/columnbills/threecolumn.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "core/framework/ownercast.h"
#include "core/framework/tokenservices.h"
#include "core/work/limitation.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace cols = kr::columns;
using namespace kr::columns::detail;

const TkrClassInfo& T3Column::StaticClass()
{
    // Built on the first call, which in turn calls the parent's StaticClass, so the parent record
    // exists first whatever the order of static initialisation between files.
    static const TkrClassInfo Info{"T3Column", &TColumnBill::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3Column::ClassType() const { return StaticClass(); }

// A column runs from the right edge of its left neighbour to its own right edge, so its centre
// depends on both. Moving VatCol, for example, shifts the centres of the VAT and the disbursements
// columns.
int32_t T3Column::GetDescCentre() const { return cols::Centre(NumberCol, AmountCol); }
int32_t T3Column::GetVatCentre() const { return cols::Centre(AmountCol, VatCol); }
int32_t T3Column::GetDisbsCentre() const { return cols::Centre(VatCol, DisbsCol); }
int32_t T3Column::GetProfitCentre() const { return cols::Centre(DisbsCol, ProfitCol); }

// Settings

void T3Column::Assign(const TGridItem* Source)
{
    TColumnBill::Assign(Source);
    const auto* Other = dynamic_cast<const T3Column*>(Source);
    if (!Other || Other == this)
        return;
    NumberCol = Other->NumberCol;
    IndentCol = Other->IndentCol;
    ShortDescCol = Other->ShortDescCol;
    DescriptionCol = Other->DescriptionCol;
    AmountCol = Other->AmountCol;
    VatCol = Other->VatCol;
    DisbsCol = Other->DisbsCol;
    ProfitCol = Other->ProfitCol;
    VatHeading = Other->VatHeading;
    DisbsHeading = Other->DisbsHeading;
    ProfitHeading = Other->ProfitHeading;
}

// The values repeat the member initialisers of the class, so a reset object matches a new one;
// change both together.
void T3Column::DefaultValues()
{
    TColumnBill::DefaultValues();
    NumberCol = 600;
    IndentCol = 900;
    ShortDescCol = 5528;
    DescriptionCol = 7087;
    AmountCol = 7087;
    VatCol = 8504;
    DisbsCol = 9780;
    ProfitCol = 11282;
    VatHeading = QStringLiteral("VAT");
    DisbsHeading = QStringLiteral("Disbts.");
    ProfitHeading = QStringLiteral("Profit \\par Costs");
    SetHasChanged(false);
}

// LoadSettingsFromNode reads the same eleven keys back. A new position or heading has to be added
// to both methods and to Assign, or it is lost on reload or copy.
void T3Column::SaveSettingsToNode(TXmlNode Node)
{
    TColumnBill::SaveSettingsToNode(Node);
    kr::WriteOptionInt(Node, "NumberCol", NumberCol);
    kr::WriteOptionInt(Node, "IndentCol", IndentCol);
    kr::WriteOptionInt(Node, "ShortDescCol", ShortDescCol);
    kr::WriteOptionInt(Node, "DescriptionCol", DescriptionCol);
    kr::WriteOptionInt(Node, "AmountCol", AmountCol);
    kr::WriteOptionInt(Node, "VatCol", VatCol);
    kr::WriteOptionInt(Node, "DisbsCol", DisbsCol);
    kr::WriteOptionInt(Node, "ProfitCol", ProfitCol);
    kr::WriteOptionString(Node, "VatHeading", VatHeading);
    kr::WriteOptionString(Node, "DisbsHeading", DisbsHeading);
    kr::WriteOptionString(Node, "ProfitHeading", ProfitHeading);
}

void T3Column::LoadSettingsFromNode(TXmlNode Node)
{
    TColumnBill::LoadSettingsFromNode(Node);
    kr::ReadOptionInt(Node, "NumberCol", NumberCol);
    kr::ReadOptionInt(Node, "IndentCol", IndentCol);
    kr::ReadOptionInt(Node, "ShortDescCol", ShortDescCol);
    kr::ReadOptionInt(Node, "DescriptionCol", DescriptionCol);
    kr::ReadOptionInt(Node, "AmountCol", AmountCol);
    kr::ReadOptionInt(Node, "VatCol", VatCol);
    kr::ReadOptionInt(Node, "DisbsCol", DisbsCol);
    kr::ReadOptionInt(Node, "ProfitCol", ProfitCol);
    ReadHeading(Node, "VatHeading", VatHeading);
    ReadHeading(Node, "DisbsHeading", DisbsHeading);
    ReadHeading(Node, "ProfitHeading", ProfitHeading);
}

void T3Column::ColumnValues(QStringList& List)
{
    TColumnBill::ColumnValues(List);
    // The order is a contract with SaveColumnValue, which knows an entry only by its index: 0 to 6
    // are these positions, 7 to 9 the headings after them. The fourth entry, index 3, stands for
    // the amount and the description edge together, so DescriptionCol has no entry of its own.
    const std::pair<const char*, int32_t> Positions[] = {
        {"Number=", NumberCol}, {"Indent=", IndentCol}, {"Description=", ShortDescCol}, {"Amount=", AmountCol},
        {"VAT=", VatCol},       {"Disbursements=", DisbsCol}, {"Profit Costs=", ProfitCol},
    };
    for (const auto& [Name, Twips] : Positions)
        List.append(QString::fromLatin1(Name) + cols::CentimetresText(Twips));
    List.append(QStringLiteral("VAT Heading=") + VatHeading);
    List.append(QStringLiteral("Disbursements Heading=") + DisbsHeading);
    List.append(QStringLiteral("Profit Costs Heading=") + ProfitHeading);
}

void T3Column::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    Q_UNUSED(Key);
    bool Changed = false;
    // The index alone selects the field. An index outside 0 to 9 changes nothing and leaves the
    // changed flag as it was.
    switch (Index) {
    case 0: Changed = StorePosition(Value, NumberCol); break;
    case 1: Changed = StorePosition(Value, IndentCol); break;
    case 2: Changed = StorePosition(Value, ShortDescCol); break;
    case 3:
        // The amount inside the description area ends where the description does.
        Changed = StorePosition(Value, DescriptionCol);
        if (Changed)
            AmountCol = DescriptionCol;
        break;
    case 4: Changed = StorePosition(Value, VatCol); break;
    case 5: Changed = StorePosition(Value, DisbsCol); break;
    case 6: Changed = StorePosition(Value, ProfitCol); break;
    case 7: Changed = StoreHeading(Value, VatHeading); break;
    case 8: Changed = StoreHeading(Value, DisbsHeading); break;
    case 9: Changed = StoreHeading(Value, ProfitHeading); break;
    default: break;
    }
    if (Changed)
        SetHasChanged(true);
}

TDataAnswer T3Column::TranslateDataObj(const QString& Field, const QString& Format)
{
    // Headings are answered as RTF because they can hold control words, as the default profit
    // heading does with \par; answered as plain text, the control word would not act as a line
    // break.
    if (Field == u"VATHEADING")
        return TDataAnswer::RTF(VatHeading);
    if (Field == u"DISBSHEADING")
        return TDataAnswer::RTF(DisbsHeading);
    if (Field == u"PROFITHEADING")
        return TDataAnswer::RTF(ProfitHeading);
    // Held as member pointers, so a centre is worked out only for the name that matches.
    const std::pair<const char16_t*, int32_t (T3Column::*)() const> Centres[] = {
        {u"DESCCENTRE", &T3Column::GetDescCentre},
        {u"VATCENTRE", &T3Column::GetVatCentre},
        {u"DISBSCENTRE", &T3Column::GetDisbsCentre},
        {u"PROFITCENTRE", &T3Column::GetProfitCentre},
    };
    for (const auto& [Name, Get] : Centres)
        if (Field == QStringView(Name))
            return TDataAnswer::Plain(QString::number((this->*Get)()));
    const std::pair<const char16_t*, int32_t> Positions[] = {
        {u"NUMBERCOL", NumberCol},     {u"INDENTCOL", IndentCol}, {u"SHORTDESCCOL", ShortDescCol},
        {u"DESCRIPTIONCOL", DescriptionCol}, {u"AMOUNTCOL", AmountCol}, {u"VATCOL", VatCol},
        {u"DISBSCOL", DisbsCol},       {u"PROFITCOL", ProfitCol},
    };
    for (const auto& [Name, Value] : Positions)
        if (Field == QStringView(Name))
            return TDataAnswer::Plain(QString::number(Value));
    // Names not known here go on to the base class, so a name listed above hides a base token of
    // the same name.
    return TColumnBill::TranslateDataObj(Field, Format);
}

// Texts

// Line writers

void T3Column::ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                                    TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent,
                                    bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                    bool DoBlankLineBefore, TDummyExport DummyExport, TClaimType CLSIP,
                                    const QStringList* Notes)
{
    auto* Line = kr::OwnerCast<TExportingBillSchItem>(Obj);
    // A null Obj passes, so a line with no item behind it can still be written; an object of
    // another type ends the call.
    if (Obj && !Line)
        return;
    // With ctIP a CLS item is dropped, with ctCLS a non-CLS one, and ctAll keeps both. Containers
    // are exempt from the test. Dropped items leave before numbering, so they use up no number.
    if (Line && !kr::OwnerCast<TExportingBillContainerItem>(Line)) {
        if ((CLSIP == ctIP && Line->CLS()) || (CLSIP == ctCLS && !Line->CLS()))
            return;
    }
    TRTFText Profit, Vat;
    if (DoColumns && Pt) {
        Profit = Column(QStringLiteral("Amount"), Obj);
        Vat = Column(QStringLiteral("Vat"), Obj);
    }
    QString Number;
    // Decided from the ordinary Amount and Vat columns, before the CLS schedule swaps them below
    // and before the exploring return, so both passes apply the same test. A line with no text and
    // no figures asks for no number and leaves no gap in the sequence.
    if (DoNumber && (!Profit.IsEmpty() || !Vat.IsEmpty() || !Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = TakeItemNumber(Line, DummyExport, CLSIP);
    if (DummyExport == deExplore)
        return;
    // The CLS figures can be empty where the ordinary ones were not; a number already taken then
    // still keeps the row in the bill.
    if (IsCLSSchedule && DoColumns && Pt) {
        Profit = Column(QStringLiteral("AmountCLS"), Obj);
        Vat = Column(QStringLiteral("VatCLS"), Obj);
    }
    // Tested before the blank line is written, so a skipped row leaves no stray gap. Notes alone
    // are enough to keep the row.
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && Vat.IsEmpty() && Profit.IsEmpty() &&
        !HasNotes(Notes))
        return;
    if (DoBlankLineBefore)
        ExportBlankLine(DoSchedules);
    // The caller's DoIndent acts through LineStyle only; the row itself gets a fixed true.
    // DoColumnLines sets the line above and the line below together, and the disbursements column
    // stays empty.
    ExportRow(Number, Desc, Amount, Vat, TRTFText(), Profit, LineStyle(Number, DoIndent, Amount), true, DoAmount,
              DoSchedules, DoAmountLines, DoColumnLines, DoColumnLines, Notes);
}

void T3Column::ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart* Pt, bool DoBlankLineBefore,
                                      TDummyExport DummyExport, const QStringList* Notes)
{
    Q_UNUSED(Pt);
    Q_UNUSED(Notes);
    if (!Ob)
        return;
    const TRTFText Disbs = DisbursementAmount(Ob);
    const TRTFText Vat = Column(QStringLiteral("VatAmount"), Ob);
    // A legal-aid disbursement keeps no number for the legal-aid schedule.
    const QString Number = TakeItemNumber(Ob, DummyExport, Ob->CLS() ? ctCLS : ctIP);
    // The number has been taken by this point; moving this return above it would put the exploring
    // pass out of step with the writing pass.
    if (DummyExport == deExplore)
        return;
    if (DoBlankLineBefore)
        ExportBlankLine(false);
    // Built only now, since the exploring pass has no use for it. No emptiness test follows, so in
    // the writing pass an item gives a row even if its texts are empty. The notes are those of the
    // item itself.
    const TRTFText Desc = DisbursementDescription(Ob);
    ExportRow(Number, Desc, TRTFText(), Vat, Disbs, TRTFText(), QStringLiteral("DisbNumbered"), true, false, false,
              false, false, false, &Ob->Notes());
}

void T3Column::ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                              bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                              const QStringList* Notes)
{
    // The exploring pass takes the number the writing pass takes, so the
    // numbers after it match, and writes nothing.
    QString Number;
    // A deStored line goes out without a number, and so does one with neither description nor
    // amount, even if it has notes.
    if (DoNumber && DummyExport != deStored && (!Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = ExportNumbers().NextExportNumberStr();
    if (DummyExport == deExplore)
        return;
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    ExportRow(Number, Desc, Amount, TRTFText(), TRTFText(), TRTFText(), LineStyle(Number, DoIndent, Amount), true,
              true, DoSchedules, DoAmountLines, false, false, Notes);
}

void T3Column::ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                                bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                bool DoBlankLineBefore, const QStringList* Notes)
{
    // With no TDummyExport to hold it back, this method draws a number and writes its row in
    // whatever pass it is called. It belongs in the writing pass, unless the line is meant to
    // appear twice.
    QString Number;
    if (DoNumber && (!Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = ExportNumbers().NextExportNumberStr();
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    if (DoBlankLineBefore)
        ExportBlankLine(DoSchedules);
    ExportRow(Number, Desc, Amount, TRTFText(), TRTFText(), TRTFText(), LineStyle(Number, DoIndent, Amount),
              DoIndent, DoAmount, DoSchedules, DoAmountLines, DoColumnLines, DoColumnLines, Notes);
}

void T3Column::ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes)
{
    // Empty text is not filtered out: the call still produces a row, in the style chosen by
    // Indent.
    ExportRow(QString(), Text, TRTFText(), TRTFText(), TRTFText(), TRTFText(),
              Indent ? QStringLiteral("Indent") : QStringLiteral("Normal"), Indent, false, Schedules, false, false,
              false, Notes);
}

void T3Column::ExportBlankLine(bool Schedules)
{
    // Goes through ExportRow like other rows, so each layout decides what an empty line looks
    // like. The style name is empty, unlike the "Normal" of an unindented text line.
    ExportRow(QString(), TRTFText(), TRTFText(), TRTFText(), TRTFText(), TRTFText(), QString(), false, false,
              Schedules, false, false, false, nullptr);
}

// Totals

void T3Column::ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part)
{
    if (!Part)
        return;
    // The CLS schedule shows CLS figures whatever the part's claim type. Elsewhere the type
    // decides, and a ctAll part follows ISCLS(). So a ctIP part reads ActualProfitIP in the main
    // bill but ActualProfitCLS in the schedule.
    bool CLS = IsCLSSchedule;
    if (!CLS) {
        switch (Part->ClaimType()) {
        case ctAll: CLS = ISCLS(); break;
        case ctIP: CLS = false; break;
        case ctCLS: CLS = true; break;
        }
    }
    const QString Suffix = CLS ? QStringLiteral("CLS") : QStringLiteral("IP");
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // True when the bill is divided into parts by phase and shows them; the totals then get a
    // title, a blank line before them and bold figures. A null Bill turns this form off.
    const bool PhaseForm = Part->PartsByPhase() == pbpBill && Bill && Bill->ShowPhaseParts();
    // Empty texts pass through unwrapped, so a column without a figure stays empty.
    auto Wrap = [&](const TRTFText& Text) { return PhaseForm && !Text.IsEmpty() ? Bold(Text) : Text; };
    TRTFText Desc;
    if (PhaseForm) {
        // The brace opened in the first fragment is closed in the last, so the two must stay
        // paired. The part number goes in as plain text between them: "2" gives "2 Total" in bold.
        Desc = F(QStringLiteral("{\\b ")) + TRTFText::Plain(Part->PartNoStr()) + F(QStringLiteral(" Total}"));
        ExportBlankLine(false);
    }
    const TRTFText ActualProfit = Wrap(Column(QStringLiteral("ActualProfit") + Suffix, Part));
    const TRTFText ActualVat = Wrap(Column(QStringLiteral("ActualVat") + Suffix, Part));
    const TRTFText TotalDisbs = Wrap(Column(QStringLiteral("TotalDisbs") + Suffix, Part));
    // Only the funding shown says whether the part is limited: a limit on
    // the other side must not bracket these figures.
    if (IsCLSSchedule || !(CLS ? Part->ProfitLimitedCLS() : Part->ProfitLimitedIP())) {
        // Without a limit to show, one row with a line above and below holds the actual figures.
        ExportRow(QString(), Desc, TRTFText(), ActualVat, TotalDisbs, ActualProfit, QStringLiteral("Normal"), true,
                  false, false, false, true, true, nullptr);
        return;
    }
    // A limited part takes two rows. The first has the full totals in brackets under the line
    // above, the second the limitation phrase with the actual figures and the line below. With a
    // TotalProfit of 1,000 and an ActualProfit of 800, the reader sees 1,000 in brackets and then
    // 800. Disbursements appear once, in the first row, without brackets.
    const TRTFText TotalProfit = Wrap(Bracketed(Column(QStringLiteral("TotalProfit") + Suffix, Part)));
    const TRTFText TotalVat = Wrap(Bracketed(Column(QStringLiteral("TotalVat") + Suffix, Part)));
    ExportRow(QString(), Desc, TRTFText(), TotalVat, TotalDisbs, TotalProfit, QStringLiteral("Normal"), true, false,
              false, false, true, false, nullptr);
    const TLimitation* Limit = CLS ? Part->CLSLimitation() : Part->IPLimitation();
    const TExportPhrase* Phrase = nullptr;
    // A limited part with no limitation object is worded as a maximum, which also keeps the null
    // pointer from being read.
    switch (Limit ? Limit->LimitType() : ltMaximum) {
    case ltMaximum: Phrase = CLS ? P->CLSPartLimitationMax() : P->IPPartLimitationMax(); break;
    case ltMinimum: Phrase = CLS ? P->CLSPartLimitationMin() : P->IPPartLimitationMin(); break;
    case ltPercentage: Phrase = CLS ? P->CLSPartLimitationPercentage() : P->IPPartLimitationPercentage(); break;
    case ltFixed: Phrase = CLS ? P->CLSPartLimitationFix() : P->IPPartLimitationFix(); break;
    }
    ExportRow(QString(), Wrap(EvaluateBillPhrase(Phrase, Part)), TRTFText(), ActualVat, TRTFText(), ActualProfit,
              QStringLiteral("Normal"), true, false, false, false, false, true, nullptr);
}

void T3Column::ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase)
{
    if (!Part || !Phase)
        return;
    // A ctAll part follows ISCLS(); the others follow their own claim type. The schedule flag
    // plays no part in this choice.
    const bool CLS = Part->ClaimType() == ctCLS || (Part->ClaimType() == ctAll && ISCLS());
    const QString Suffix = CLS ? QStringLiteral("CLS") : QStringLiteral("IP");
    auto Italic = [&](const QString& Field, TkrObj* Obj) { return ItalicColumn(Field + Suffix, Obj); };
    // ForEachPhaseSubTotal calls this with a phrase and the object that supplies the figures. The
    // phrase is evaluated against the phase, whichever object the figures come from.
    auto Row = [&](const TExportPhrase* Desc, TkrObj* Figures) {
        ExportRow(QString(), EvaluateBillPhrase(Desc, Phase), TRTFText(), Italic(QStringLiteral("TotalVat"), Figures),
                  Italic(QStringLiteral("TotalDisbs"), Figures), Italic(QStringLiteral("TotalProfit"), Figures),
                  QStringLiteral("Normal"), true, false, false, false, true, true, nullptr);
    };
    ForEachPhaseSubTotal(Phase, ExportOptions()->BillEP(), Row);
}

void T3Column::ExportPartSummary(TExportingBill* Bill, bool MarkBlanks)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch)
        return;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // An index into the document's colour table, not a colour value. Without MarkBlanks, or
    // without a writer, it is 0, the default text colour, and Mark then adds italics only.
    const QString Colour = MarkBlanks && RTF ? QString::number(RTF->AddColour(255)) : QStringLiteral("0");
    auto Mark = [&](const TRTFText& Text) {
        return F(QStringLiteral("{\\cf") + Colour + QStringLiteral("\\i ")) + Text + F(QStringLiteral("}"));
    };
    TExportingList* Parts = IsCLSSchedule ? Sch->CLSScheduleParts() : Sch->Parts();
    // The count is taken from the full list of parts even when the CLS parts are listed. A bill
    // with three parts, one of them in the CLS list, therefore still gets a summary in the
    // schedule, with one item.
    if (!Parts || Sch->Parts()->Count() <= 1)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    ExportBlankLine(false);
    ExportTextLine(EvaluateBillPhrase(P->PartSummaryHeading(), Bill), false, false, nullptr);
    ExportBlankLine(false);
    // With MarkBlanks the NoMarker fields supply the figures, and the colour applied by Mark sets
    // them apart instead.
    const QString VatField = MarkBlanks ? QStringLiteral("ActualVatNoMarker") : QStringLiteral("ActualVat");
    const QString DisbsField = MarkBlanks ? QStringLiteral("TotalDisbsNoMarker") : QStringLiteral("TotalDisbs");
    // Counts rows written rather than list positions, because entries that are not bill parts are
    // skipped. Both the spacing and the totals below rely on it.
    int Written = 0;
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Part = dynamic_cast<TExportingBillPart*>(Parts->GetItem(i));
        if (!Part)
            continue;
        TRTFText Vat = Column(VatField, Part);
        TRTFText Disbs = Column(DisbsField, Part);
        // One blank side, CLS or IP, is enough to mark both the VAT and the disbursements figure.
        if (Part->BlankTotalDisbsCLS() || Part->BlankTotalDisbsIP()) {
            Vat = Mark(Vat);
            Disbs = Mark(Disbs);
        }
        // Separates items in the traditional layout only, and never before the first: three parts
        // give two blank lines.
        if (Written > 0 && IsTraditionalTemplate())
            ExportBlankLine(false);
        ExportRow(QString(), EvaluateBillPhrase(P->PartSummaryItem(), Part), TRTFText(), Vat, Disbs,
                  Column(QStringLiteral("ActualProfit"), Part), QStringLiteral("Normal"), true, false, false, false,
                  false, false, nullptr);
        ++Written;
    }
    // These stay empty when no part was written; the closing row with its two lines is written all
    // the same.
    TRTFText Vat, Disbs, Profit;
    if (Written > 0) {
        Profit = Column(QStringLiteral("ActualProfit"), Sch);
        // The grand total is read as TotalVat, so VatField, which names the parts' ActualVat, does
        // not serve here. Disbursements use one field name for both.
        Vat = Column(MarkBlanks ? QStringLiteral("TotalVatNoMarker") : QStringLiteral("TotalVat"), Sch);
        Disbs = Column(DisbsField, Sch);
        if (Sch->BlankTotalDisbsCLS() || Sch->BlankTotalDisbsIP()) {
            Vat = Mark(Vat);
            Disbs = Mark(Disbs);
        }
    }
    ExportRow(QString(), TRTFText(), TRTFText(), Vat, Disbs, Profit, QStringLiteral("Normal"), true, false, false,
              false, true, true, nullptr);
}

int32_t T3Column::SetPhaseSummaryColumns(bool ShowBudget)
{
    // Set before the base call, so it is in place when that runs. The default ProfitCol of 11282
    // gives 5641; an odd value rounds down.
    PSDescCol = ProfitCol / 2;
    return TColumnBill::SetPhaseSummaryColumns(ShowBudget);
}

void T3Column::SetupGraphicColumnLines(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Bill)
        return;
    // Only an explicit bclGraphic request gives double lines; any other setting that reaches this
    // method gives single ones.
    const TGraphicLineStyle Style = RequestedColumnLines(Bill) == bclGraphic ? glsDouble : glsSingle;
    const TColor Colour = static_cast<TColor>(IsCLSSchedule ? Bill->CLSSchLineColour() : Bill->LineColour());
    const int32_t Spacing = DoubleLineSpacing();
    // Heights count from the top margin, so Bottom is the height of the text area and a negative
    // header line lies above it. Paper 16838 twips high with margins of 1500 and 750 gives 14588.
    const int32_t Bottom = cols::Sub(RTF->PaperHeight(), cols::Add(TopMargin(), BottomMargin()));
    const int32_t Width = cols::Sub(RTF->PaperWidth(), cols::Add(LeftMargin(), RightMargin()));
    // ProfitCol is left out because it is the outer edge of the last column; it takes part only in
    // the pence lines below.
    for (int32_t X : {NumberCol, AmountCol, VatCol, DisbsCol})
        RTF->AddColumnLine(X, X, HeaderLineTop(), Bottom, Spacing, Colour, Style);
    for (int32_t Y : {HeaderLineTop(), HeaderLineBottom()})
        RTF->AddColumnLine(0, Width, Y, Y, Spacing, Colour, Style);
    // With double rules the pence lines start half a spacing lower, clear of the middle of the
    // rule under the headings. A spacing of 40 and a header bottom of -270 give -250.
    const int32_t PenceTop =
        Style == glsDouble ? cols::Add(HeaderLineBottom(), Spacing / 2) : HeaderLineBottom();
    // Each line stands one pence width inside the right edge of its column, dividing the pence
    // from the pounds. It stays single even when the column lines are double.
    for (int32_t Edge : {VatCol, DisbsCol, ProfitCol}) {
        const int32_t X = cols::Sub(Edge, PenceColumnWidth());
        RTF->AddColumnLine(X, X, PenceTop, Bottom, Spacing, Colour, glsSingle);
    }
}
