/*
 * Works out the lines, totals and summaries of a bill with legal-aid and inter-partes figures side
 * by side, each split into VAT, disbursements and profit costs. The line writers pick the item
 * number, sort the money into the six columns and pass everything to the virtual ExportRow, which
 * the table and paragraph forms override. An exploring pass takes numbers without writing, so it
 * must consume exactly those the writing pass will. The column positions and headings are settings
 * shared by the rows, the centre calculations, the data tokens and the graphic lines.
 */
#include "export/columnbills/sixcolumn.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "core/framework/ownercast.h"
#include "core/framework/tokenservices.h"
#include "core/work/limitation.h"
#include "export/billmodel/billsectionproperties.h"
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

const TkrClassInfo& T6column::StaticClass()
{
    static const TkrClassInfo Info{"T6column", &TColumnBill::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T6column::ClassType() const { return StaticClass(); }

// Positions are the right edges of columns, so the centre of a column lies between its own edge
// and that of its left neighbour.
int32_t T6column::GetDescCentre() const { return cols::Centre(NumberCol, AmountCol); }
// The inter-partes group starts where legal-aid profit ends: with the defaults, between 8220 and
// 9240, which gives 8730.
int32_t T6column::GetIPVatCentre() const { return cols::Centre(CLSProfitCol, IPVatCol); }
int32_t T6column::GetIPDisbsCentre() const { return cols::Centre(IPVatCol, IPDisbsCol); }
int32_t T6column::GetIPProfitCentre() const { return cols::Centre(IPDisbsCol, IPProfitCol); }
// Legal aid is the left group, so its first column starts at the amount edge.
int32_t T6column::GetCLSVatCentre() const { return cols::Centre(AmountCol, CLSVatCol); }
int32_t T6column::GetCLSDisbsCentre() const { return cols::Centre(CLSVatCol, CLSDisbsCol); }
int32_t T6column::GetCLSProfitCentre() const { return cols::Centre(CLSDisbsCol, CLSProfitCol); }
// A group heading is centred over three columns, from the edge before the group to its last edge.
int32_t T6column::GetIPHeadingCentre() const { return cols::Centre(CLSProfitCol, IPProfitCol); }
int32_t T6column::GetCLSHeadingCentre() const { return cols::Centre(AmountCol, CLSProfitCol); }

// Settings

void T6column::Assign(const TGridItem* Source)
{
    TColumnBill::Assign(Source);
    const auto* Other = dynamic_cast<const T6column*>(Source);
    // The base has already copied the common settings; a source of another class has no six
    // columns to give.
    if (!Other || Other == this)
        return;
    NumberCol = Other->NumberCol;
    IndentCol = Other->IndentCol;
    ShortDescCol = Other->ShortDescCol;
    DescriptionCol = Other->DescriptionCol;
    AmountCol = Other->AmountCol;
    IPVatCol = Other->IPVatCol;
    IPDisbsCol = Other->IPDisbsCol;
    IPProfitCol = Other->IPProfitCol;
    CLSVatCol = Other->CLSVatCol;
    CLSDisbsCol = Other->CLSDisbsCol;
    CLSProfitCol = Other->CLSProfitCol;
    IPVatHeading = Other->IPVatHeading;
    IPDisbsHeading = Other->IPDisbsHeading;
    IPProfitHeading = Other->IPProfitHeading;
    CLSVatHeading = Other->CLSVatHeading;
    CLSDisbsHeading = Other->CLSDisbsHeading;
    CLSProfitHeading = Other->CLSProfitHeading;
    IPHeading = Other->IPHeading;
    CLSHeading = Other->CLSHeading;
}

void T6column::DefaultValues()
{
    // Must run first, since the values below replace some of the base's.
    TColumnBill::DefaultValues();
    SetHeaderLineBottom(870);
    SetDefaultFontSize(20);
    SetIsCLSIPBill(true);
    NumberCol = 600;
    IndentCol = 900;
    ShortDescCol = 4100;
    // Description and amount share one edge, and SaveColumnValue keeps them equal when the user
    // moves it.
    DescriptionCol = 5160;
    AmountCol = 5160;
    // The six money columns are 1020 twips wide each, running on from the amount edge at 5160:
    // 6180, 7200 and 8220 for legal aid, then 9240, 10260 and 11280.
    IPVatCol = 9240;
    IPDisbsCol = 10260;
    IPProfitCol = 11280;
    CLSVatCol = 6180;
    CLSDisbsCol = 7200;
    CLSProfitCol = 8220;
    IPVatHeading = QStringLiteral("VAT");
    IPDisbsHeading = QStringLiteral("Disbts.");
    // Headings are raw RTF, so \par breaks this one over two lines. A form that needs one-line
    // headings has to replace it.
    IPProfitHeading = QStringLiteral("Profit \\par Costs");
    CLSVatHeading = QStringLiteral("VAT");
    CLSDisbsHeading = QStringLiteral("Disbts.");
    CLSProfitHeading = QStringLiteral("Profit \\par Costs");
    IPHeading = QStringLiteral("Inter Partes");
    CLSHeading = QStringLiteral("Legal Aid");
    SetHasChanged(false);
}

void T6column::AlternateDefaults(const QString& AltType)
{
    TColumnBill::AlternateDefaults(AltType);
    if (AltType != u"Landscape")
        return;
    // Wider figures for the wider page: each money column takes 1320 twips, from 8287 up to 16207.
    // The number and indent edges keep the values they already had.
    ShortDescCol = 6900;
    DescriptionCol = 8287;
    AmountCol = 8287;
    IPVatCol = 13567;
    IPDisbsCol = 14887;
    IPProfitCol = 16207;
    CLSVatCol = 9607;
    CLSDisbsCol = 10927;
    CLSProfitCol = 12247;
}

void T6column::SaveSettingsToNode(TXmlNode Node)
{
    TColumnBill::SaveSettingsToNode(Node);
    // The key names are the stored format. LoadSettingsFromNode looks for the same ones, so
    // renaming a key cuts off the value saved under the old name.
    for (const auto& [Key, Value] :
         {std::pair{"NumberCol", NumberCol}, {"IndentCol", IndentCol}, {"ShortDescCol", ShortDescCol},
          {"DescriptionCol", DescriptionCol}, {"AmountCol", AmountCol}, {"IPVatCol", IPVatCol},
          {"IPDisbsCol", IPDisbsCol}, {"IPProfitCol", IPProfitCol}, {"CLSVatCol", CLSVatCol},
          {"CLSDisbsCol", CLSDisbsCol}, {"CLSProfitCol", CLSProfitCol}})
        kr::WriteOptionInt(Node, Key, Value);
    for (const auto& [Key, Value] :
         {std::pair<const char*, const QString*>{"IPVatHeading", &IPVatHeading},
          {"IPDisbsHeading", &IPDisbsHeading}, {"IPProfitHeading", &IPProfitHeading},
          {"CLSVatHeading", &CLSVatHeading}, {"CLSDisbsHeading", &CLSDisbsHeading},
          {"CLSProfitHeading", &CLSProfitHeading}, {"IPHeading", &IPHeading}, {"CLSHeading", &CLSHeading}})
        kr::WriteOptionString(Node, Key, *Value);
}

void T6column::LoadSettingsFromNode(TXmlNode Node)
{
    TColumnBill::LoadSettingsFromNode(Node);
    // Holds pointers where the saving side holds values, because the reader writes straight into
    // the members.
    for (const auto& [Key, Value] :
         {std::pair<const char*, int32_t*>{"NumberCol", &NumberCol}, {"IndentCol", &IndentCol},
          {"ShortDescCol", &ShortDescCol}, {"DescriptionCol", &DescriptionCol}, {"AmountCol", &AmountCol},
          {"IPVatCol", &IPVatCol}, {"IPDisbsCol", &IPDisbsCol}, {"IPProfitCol", &IPProfitCol},
          {"CLSVatCol", &CLSVatCol}, {"CLSDisbsCol", &CLSDisbsCol}, {"CLSProfitCol", &CLSProfitCol}})
        kr::ReadOptionInt(Node, Key, *Value);
    for (const auto& [Key, Value] :
         {std::pair<const char*, QString*>{"IPVatHeading", &IPVatHeading}, {"IPDisbsHeading", &IPDisbsHeading},
          {"IPProfitHeading", &IPProfitHeading}, {"CLSVatHeading", &CLSVatHeading},
          {"CLSDisbsHeading", &CLSDisbsHeading}, {"CLSProfitHeading", &CLSProfitHeading},
          {"IPHeading", &IPHeading}, {"CLSHeading", &CLSHeading}})
        ReadHeading(Node, Key, *Value);
}

void T6column::ColumnValues(QStringList& List)
{
    TColumnBill::ColumnValues(List);
    // SaveColumnValue takes values back by index, so these rows and its arrays must keep the same
    // order. The ten positions come first, then the eight headings. Names are only labels and do
    // not find the setting.
    const std::pair<const char*, int32_t> Positions[] = {
        {"Number=", NumberCol},          {"Indent=", IndentCol},
        {"Description=", ShortDescCol},  {"Amount=", AmountCol},
        {"CLS VAT=", CLSVatCol},         {"CLS Disbursements=", CLSDisbsCol},
        {"CLS Profit Costs=", CLSProfitCol}, {"IP VAT=", IPVatCol},
        {"IP Disbursements=", IPDisbsCol}, {"IP Profit Costs=", IPProfitCol},
    };
    for (const auto& [Name, Twips] : Positions)
        List.append(QString::fromLatin1(Name) + cols::CentimetresText(Twips));
    const std::pair<const char*, const QString*> Headings[] = {
        {"CLS VAT Heading=", &CLSVatHeading},       {"CLS Disbursements Heading=", &CLSDisbsHeading},
        {"CLS Profit Costs Heading=", &CLSProfitHeading}, {"IP VAT Heading=", &IPVatHeading},
        {"IP Disbursements Heading=", &IPDisbsHeading}, {"IP Profit Costs Heading=", &IPProfitHeading},
        {"CLS Heading=", &CLSHeading},              {"IP Heading=", &IPHeading},
    };
    for (const auto& [Name, Text] : Headings)
        List.append(QString::fromLatin1(Name) + *Text);
}

void T6column::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    Q_UNUSED(Key);
    // Indexes 0 to 9 are the positions and 10 to 17 the headings. Index 3 is listed as the amount
    // but stored in DescriptionCol, then copied across.
    int32_t* Positions[] = {&NumberCol, &IndentCol,  &ShortDescCol, &DescriptionCol, &CLSVatCol,
                            &CLSDisbsCol, &CLSProfitCol, &IPVatCol, &IPDisbsCol,     &IPProfitCol};
    QString* Headings[] = {&CLSVatHeading, &CLSDisbsHeading, &CLSProfitHeading, &IPVatHeading,
                           &IPDisbsHeading, &IPProfitHeading, &CLSHeading,       &IPHeading};
    bool Changed = false;
    // An index outside both ranges changes nothing and leaves the changed flag alone. A derived
    // class can therefore use the numbers from 18 up.
    if (Index >= 0 && Index <= 9) {
        Changed = StorePosition(Value, *Positions[Index]);
        // Without this copy the description cell and the amount would part company when the edge
        // is moved.
        if (Changed && Index == 3)
            AmountCol = DescriptionCol;
    } else if (Index >= 10 && Index <= 17) {
        Changed = StoreHeading(Value, *Headings[Index - 10]);
    }
    if (Changed)
        SetHasChanged(true);
}

TDataAnswer T6column::TranslateDataObj(const QString& Field, const QString& Format)
{
    const std::pair<const char16_t*, const QString*> Headings[] = {
        {u"IPVATHEADING", &IPVatHeading},         {u"IPDISBSHEADING", &IPDisbsHeading},
        {u"IPPROFITHEADING", &IPProfitHeading},   {u"CLSVATHEADING", &CLSVatHeading},
        {u"CLSDISBSHEADING", &CLSDisbsHeading},   {u"CLSPROFITHEADING", &CLSProfitHeading},
        {u"IPHEADING", &IPHeading},               {u"CLSHEADING", &CLSHeading},
    };
    // Headings are answered as RTF, so that control words such as \par take effect instead of
    // being printed.
    for (const auto& [Name, Text] : Headings)
        if (Field == QStringView(Name))
            return TDataAnswer::RTF(*Text);
    const std::pair<const char16_t*, int32_t (T6column::*)() const> Centres[] = {
        {u"DESCCENTRE", &T6column::GetDescCentre},
        {u"IPVATCENTRE", &T6column::GetIPVatCentre},
        {u"IPDISBSCENTRE", &T6column::GetIPDisbsCentre},
        {u"IPPROFITCENTRE", &T6column::GetIPProfitCentre},
        {u"CLSVATCENTRE", &T6column::GetCLSVatCentre},
        {u"CLSDISBSCENTRE", &T6column::GetCLSDisbsCentre},
        {u"CLSPROFITCENTRE", &T6column::GetCLSProfitCentre},
        {u"IPHEADINGCENTRE", &T6column::GetIPHeadingCentre},
        {u"CLSHEADINGCENTRE", &T6column::GetCLSHeadingCentre},
    };
    // Centres are calculated on request and not stored, so they follow a moved column at once.
    for (const auto& [Name, Get] : Centres)
        if (Field == QStringView(Name))
            return TDataAnswer::Plain(QString::number((this->*Get)()));
    const std::pair<const char16_t*, int32_t> Positions[] = {
        {u"NUMBERCOL", NumberCol},   {u"INDENTCOL", IndentCol},     {u"SHORTDESCCOL", ShortDescCol},
        {u"DESCRIPTIONCOL", DescriptionCol}, {u"AMOUNTCOL", AmountCol}, {u"IPVATCOL", IPVatCol},
        {u"IPDISBSCOL", IPDisbsCol}, {u"IPPROFITCOL", IPProfitCol}, {u"CLSVATCOL", CLSVatCol},
        {u"CLSDISBSCOL", CLSDisbsCol}, {u"CLSPROFITCOL", CLSProfitCol},
    };
    for (const auto& [Name, Value] : Positions)
        if (Field == QStringView(Name))
            return TDataAnswer::Plain(QString::number(Value));
    // Names not found above belong to the general bill settings.
    return TColumnBill::TranslateDataObj(Field, Format);
}

// Texts

// Line writers

void T6column::ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                                    TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent,
                                    bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                    bool DoBlankLineBefore, TDummyExport DummyExport, TClaimType CLSIP,
                                    const QStringList* Notes)
{
    auto* Line = kr::OwnerCast<TExportingBillSchItem>(Obj);
    // A null item is allowed and gives a line of text without money; an item of another class
    // writes nothing at all.
    if (Obj && !Line)
        return;
    TMoney Money;
    TRTFText Own, OwnVat; // the "Amount" and "Vat" texts of an item split by its own flag
    if (Pt && Line && DoColumns) {
        const TExportingBillSectionProperties* Section = TExportingBill::CurrentBillSection();
        const bool SingleTotal = Section && Section->CLSIPSection() == cisSingleTotal;
        // A container can hold costs of both kinds. It is split when one kind is asked for, or
        // when the section shows a single total. With ctCLS only the legal-aid pair is filled,
        // with ctIP only the inter-partes pair, and with ctAll in a single-total section both are.
        if (kr::OwnerCast<TExportingBillContainerItem>(Line) && (CLSIP != ctAll || SingleTotal)) {
            if (CLSIP != ctCLS) {
                Money.IPProfit = Column(QStringLiteral("AmountIP"), Line);
                Money.IPVat = Column(QStringLiteral("VatIP"), Line);
            }
            if (CLSIP != ctIP) {
                Money.CLSProfit = Column(QStringLiteral("AmountCLS"), Line);
                Money.CLSVat = Column(QStringLiteral("VatCLS"), Line);
            }
        } else {
            // In the other cases the whole sum goes to the one group named by the item's own flag.
            Own = Column(QStringLiteral("Amount"), Line);
            OwnVat = Column(QStringLiteral("Vat"), Line);
            (Line->CLS() ? Money.CLSProfit : Money.IPProfit) = Own;
            (Line->CLS() ? Money.CLSVat : Money.IPVat) = OwnVat;
        }
    }
    // Disbursement columns are not tested because this method does not fill them.
    const bool HasMoney = !Money.CLSProfit.IsEmpty() || !Money.CLSVat.IsEmpty() || !Money.IPProfit.IsEmpty() ||
                          !Money.IPVat.IsEmpty();
    QString Number;
    // An empty line takes no number, which would otherwise leave a gap in the sequence.
    if (DoNumber && (HasMoney || !Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = TakeItemNumber(Line, DummyExport, CLSIP);
    // Comes after the number is taken, so that the exploring pass moves the count on just as the
    // writing pass does.
    if (DummyExport == deExplore)
        return;
    // Notes alone are enough to have a line written.
    if (Number.isEmpty() && !HasMoney && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    if (DoBlankLineBefore)
        ExportBlankLine(false);
    // The wish for an indent only affects the style name here; the row itself is passed as
    // indented in either case. DoColumnLines rules it both above and below.
    ExportRow(Number, Desc, Amount, Money, LineStyle(Number, DoIndent, Amount), true, DoAmount, DoSchedules,
              DoAmountLines, DoColumnLines, DoColumnLines, Notes);
}

void T6column::ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart* Pt, bool DoBlankLineBefore,
                                      TDummyExport DummyExport, const QStringList* Notes)
{
    Q_UNUSED(Pt);
    Q_UNUSED(Notes);
    if (!Ob)
        return;
    // A legal-aid disbursement keeps no number for the legal-aid schedule.
    const QString Number = TakeItemNumber(Ob, DummyExport, Ob->CLS() ? ctCLS : ctIP);
    // The number has been taken by now, and an exploring pass needs nothing more.
    if (DummyExport == deExplore)
        return;
    // One flag picks the group for both sums, so a disbursement never appears in both groups.
    TMoney Money;
    (Ob->CLS() ? Money.CLSDisbs : Money.IPDisbs) = DisbursementAmount(Ob);
    (Ob->CLS() ? Money.CLSVat : Money.IPVat) = Column(QStringLiteral("VatAmount"), Ob);
    if (DoBlankLineBefore)
        ExportBlankLine(false);
    const TRTFText Desc = DisbursementDescription(Ob);
    // Uses the item's own notes and not the Notes argument. The amount text is empty because the
    // sum stands in the money columns.
    ExportRow(Number, Desc, TRTFText(), Money, QStringLiteral("DisbNumbered"), true, false, false, false, false,
              false, &Ob->Notes());
}

void T6column::ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                              bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                              const QStringList* Notes)
{
    // The exploring pass takes the number the writing pass takes, so the
    // numbers after it match, and writes nothing.
    QString Number;
    // With deStored no new number is taken from the counter, and the line is written without one.
    if (DoNumber && DummyExport != deStored && (!Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = ExportNumbers().NextExportNumberStr();
    if (DummyExport == deExplore)
        return;
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    // Body lines have no six-column figures, so the money is empty; the sum, if there is one, is
    // the Amount text beside the description.
    ExportRow(Number, Desc, Amount, TMoney(), LineStyle(Number, DoIndent, Amount), true, true, DoSchedules,
              DoAmountLines, false, false, Notes);
}

void T6column::ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                                bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                bool DoBlankLineBefore, const QStringList* Notes)
{
    QString Number;
    // There is no exploring flag here, so each call with some text moves the count on. Calling it
    // in a numbering pass would both count and write.
    if (DoNumber && (!Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = ExportNumbers().NextExportNumberStr();
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    // Comes after the test for an empty line, so that a skipped line leaves no stray gap.
    if (DoBlankLineBefore)
        ExportBlankLine(DoSchedules);
    ExportRow(Number, Desc, Amount, TMoney(), LineStyle(Number, DoIndent, Amount), DoIndent, DoAmount,
              DoSchedules, DoAmountLines, DoColumnLines, DoColumnLines, Notes);
}

void T6column::ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes)
{
    // The indent is given twice, as a style name for the paragraph form and as a flag for the
    // table form, because each reads a different one.
    ExportRow(QString(), Text, TRTFText(), TMoney(), Indent ? QStringLiteral("Indent") : QStringLiteral("Normal"),
              Indent, false, Schedules, false, false, false, Notes);
}

void T6column::ExportBlankLine(bool Schedules)
{
    // An empty row through ExportRow, so that within a table it stays a table row.
    ExportRow(QString(), TRTFText(), TRTFText(), TMoney(), QString(), false, false, Schedules, false, false, false,
              nullptr);
}

// Totals

void T6column::ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part)
{
    if (!Part)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // Only a part split by phase, in a bill that shows such parts, gets the bold form with a
    // "Total" description and a blank line before each row.
    const bool PhaseForm = Part->PartsByPhase() == pbpBill && Bill && Bill->ShowPhaseParts();
    // Empty text is left empty, since wrapping it in bold would make a blank column look filled to
    // a later test.
    auto Wrap = [&](const TRTFText& Text) { return PhaseForm && !Text.IsEmpty() ? Bold(Text) : Text; };
    auto C = [&](const char* Field) { return Wrap(Column(QString::fromLatin1(Field), Part)); };
    auto Row = [&](const TRTFText& Desc, const TMoney& Money, bool Above, bool Below) {
        if (PhaseForm)
            ExportBlankLine(false);
        ExportRow(QString(), Desc, TRTFText(), Money, QStringLiteral("Normal"), true, false, false, false, Above,
                  Below, nullptr);
    };
    const TRTFText Desc = PhaseForm ? F(QStringLiteral("{\\b ")) + TRTFText::Plain(Part->PartNoStr()) +
                                          F(QStringLiteral(" Total}"))
                                    : TRTFText();
    // Without a limit on profit costs one row is enough, ruled above and below.
    if (!Part->ProfitLimited()) {
        Row(Desc,
            {C("ActualVatCLS"), C("TotalDisbsCLS"), C("ActualProfitCLS"), C("ActualVatIP"), C("TotalDisbsIP"),
             C("ActualProfitIP")},
            true, true);
        return;
    }
    const bool LimCLS = Part->ProfitLimitedCLS();
    const bool LimIP = Part->ProfitLimitedIP();
    auto Bracket = [&](const char* Field) { return Wrap(Bracketed(Column(QString::fromLatin1(Field), Part))); };
    // With a limit there are two rows. This one shows the unlimited totals in brackets for a
    // limited group and the ordinary figures for the other. It has no rule below, so the two rows
    // read as one block.
    Row(Desc,
        {LimCLS ? Bracket("TotalVatCLS") : C("ActualVatCLS"), C("TotalDisbsCLS"),
         LimCLS ? Bracket("TotalProfitCLS") : C("ActualProfitCLS"), LimIP ? Bracket("TotalVatIP") : C("ActualVatIP"),
         C("TotalDisbsIP"), LimIP ? Bracket("TotalProfitIP") : C("ActualProfitIP")},
        true, false);
    auto LimitPhrase = [&](bool CLS) -> const TExportPhrase* {
        const TLimitation* Limit = CLS ? Part->CLSLimitation() : Part->IPLimitation();
        // A missing limitation is treated as a maximum.
        switch (Limit ? Limit->LimitType() : ltMaximum) {
        case ltMaximum: return CLS ? P->CLSPartLimitationMax() : P->IPPartLimitationMax();
        case ltMinimum: return CLS ? P->CLSPartLimitationMin() : P->IPPartLimitationMin();
        case ltPercentage: return CLS ? P->CLSPartLimitationPercentage() : P->IPPartLimitationPercentage();
        case ltFixed: return CLS ? P->CLSPartLimitationFix() : P->IPPartLimitationFix();
        }
        return nullptr;
    };
    // The second row holds the limited profit and VAT. Disbursements are left out because the row
    // above has already given them. If only inter partes is limited, the legal-aid columns stay
    // empty here.
    TMoney Limited;
    TRTFText LimitDesc;
    if (LimCLS) {
        LimitDesc = EvaluateBillPhrase(LimitPhrase(true), Part);
        Limited.CLSProfit = C("ActualProfitCLS");
        Limited.CLSVat = C("ActualVatCLS");
    }
    if (LimIP) {
        // When both groups are limited the two phrases share one description, with a space between
        // them.
        if (!LimitDesc.IsEmpty())
            LimitDesc += F(QStringLiteral(" "));
        LimitDesc += EvaluateBillPhrase(LimitPhrase(false), Part);
        Limited.IPProfit = C("ActualProfitIP");
        Limited.IPVat = C("ActualVatIP");
    }
    Row(Wrap(LimitDesc), Limited, false, true);
}

void T6column::ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase)
{
    Q_UNUSED(Part);
    if (!Phase)
        return;
    auto Italic = [&](const char* Field, TkrObj* Obj) { return ItalicColumn(QString::fromLatin1(Field), Obj); };
    // The phrase is evaluated for the phase but the figures come from the object handed in, which
    // may differ for each subtotal. Within this lambda F is that object and hides the RTF helper
    // of the same name.
    auto Row = [&](const TExportPhrase* Desc, TkrObj* F) {
        const TMoney Money{Italic("TotalVatCLS", F), Italic("TotalDisbsCLS", F), Italic("TotalProfitCLS", F),
                           Italic("TotalVatIP", F),  Italic("TotalDisbsIP", F),  Italic("TotalProfitIP", F)};
        ExportRow(QString(), EvaluateBillPhrase(Desc, Phase), TRTFText(), Money, QStringLiteral("Normal"), true,
                  false, false, false, true, true, nullptr);
    };
    ForEachPhaseSubTotal(Phase, ExportOptions()->BillEP(), Row);
}

void T6column::ExportPartSummary(TExportingBill* Bill, bool MarkBlanks)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    // With a single part the summary would only repeat that part's totals.
    if (!Sch || Sch->Parts()->Count() <= 1)
        return;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // A colour is added to the document only when blanks are to be marked; otherwise colour 0, the
    // RTF default, is used.
    const QString Colour = MarkBlanks && RTF ? QString::number(RTF->AddColour(255)) : QStringLiteral("0");
    auto Mark = [&](TRTFText& Text) {
        // The braces keep colour and italics within this one figure.
        Text = F(QStringLiteral("{\\cf") + Colour + QStringLiteral("\\i ")) + Text + F(QStringLiteral("}"));
    };
    const QString NoMarker = MarkBlanks ? QStringLiteral("NoMarker") : QString();
    // Builds the field names from pieces: "ActualVat" with marking on becomes
    // "ActualVatNoMarkerCLS", with marking off "ActualVatCLS". The profit fields have no such
    // variant.
    auto Figures = [&](TkrObj* Obj, const QString& VatName, bool BlankCLS, bool BlankIP) {
        TMoney M{Column(VatName + NoMarker + QStringLiteral("CLS"), Obj),
                 Column(QStringLiteral("TotalDisbs") + NoMarker + QStringLiteral("CLS"), Obj),
                 Column(QStringLiteral("ActualProfitCLS"), Obj),
                 Column(VatName + NoMarker + QStringLiteral("IP"), Obj),
                 Column(QStringLiteral("TotalDisbs") + NoMarker + QStringLiteral("IP"), Obj),
                 Column(QStringLiteral("ActualProfitIP"), Obj)};
        // A blank disbursement total marks the VAT too. With marking off the figures still turn
        // italic, but in the default colour.
        if (BlankCLS) {
            Mark(M.CLSVat);
            Mark(M.CLSDisbs);
        }
        if (BlankIP) {
            Mark(M.IPVat);
            Mark(M.IPDisbs);
        }
        return M;
    };
    const TBillExportOptions* P = ExportOptions()->BillEP();
    ExportBlankLine(false);
    ExportTextLine(EvaluateBillPhrase(P->PartSummaryHeading(), Bill), false, false, nullptr);
    ExportBlankLine(false);
    TExportingList* Parts = Sch->Parts();
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Part = dynamic_cast<TExportingBillPart*>(Parts->GetItem(i));
        if (!Part)
            continue;
        // Parts are asked for "ActualVat", while the totals row below asks the schedules for
        // "TotalVat".
        ExportRow(QString(), EvaluateBillPhrase(P->PartSummaryItem(), Part), TRTFText(),
                  Figures(Part, QStringLiteral("ActualVat"), Part->BlankTotalDisbsCLS(), Part->BlankTotalDisbsIP()),
                  QStringLiteral("Normal"), true, false, false, false, false, false, nullptr);
    }
    // The rules above and below set the totals apart from the part rows, so it needs no
    // description.
    ExportRow(QString(), TRTFText(), TRTFText(),
              Figures(Sch, QStringLiteral("TotalVat"), Sch->BlankTotalDisbsCLS(), Sch->BlankTotalDisbsIP()),
              QStringLiteral("Normal"), true, false, false, false, true, true, nullptr);
}

int32_t T6column::SetPhaseSummaryColumns(bool ShowBudget)
{
    // Set before the base call so that the base sees the new value. The description takes half the
    // bill's width: 11280 gives 5640.
    PSDescCol = IPProfitCol / 2;
    return TColumnBill::SetPhaseSummaryColumns(ShowBudget);
}

void T6column::SetupGraphicColumnLines(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Bill)
        return;
    const TGraphicLineStyle Style = RequestedColumnLines(Bill) == bclGraphic ? glsDouble : glsSingle;
    const TColor Colour = static_cast<TColor>(Bill->LineColour());
    const int32_t Spacing = DoubleLineSpacing();
    // The height of the text area, because line positions count from inside the margins. A heading
    // line above the text therefore has a negative position.
    const int32_t Bottom = cols::Sub(RTF->PaperHeight(), cols::Add(TopMargin(), BottomMargin()));
    const int32_t Width = cols::Sub(RTF->PaperWidth(), cols::Add(LeftMargin(), RightMargin()));
    // Lines between groups start at the top rule, and lines within a group start at the middle
    // rule so that they do not cut through its heading. The last column has no line, as its edge
    // closes the table on the right.
    const std::pair<int32_t, int32_t> Verticals[] = {
        {NumberCol, HeaderLineTop()},   {AmountCol, HeaderLineTop()}, {CLSVatCol, HeaderLineMid()},
        {CLSDisbsCol, HeaderLineMid()}, {CLSProfitCol, HeaderLineTop()}, {IPVatCol, HeaderLineMid()},
        {IPDisbsCol, HeaderLineMid()}};
    for (const auto& [X, Top] : Verticals)
        RTF->AddColumnLine(X, X, Top, Bottom, Spacing, Colour, Style);
    RTF->AddColumnLine(0, Width, HeaderLineTop(), HeaderLineTop(), Spacing, Colour, Style);
    // Starts at the amount edge, since only the money columns have a second row of headings.
    RTF->AddColumnLine(AmountCol, Width, HeaderLineMid(), HeaderLineMid(), Spacing, Colour, glsSingle);
    RTF->AddColumnLine(0, Width, HeaderLineBottom(), HeaderLineBottom(), Spacing, Colour, Style);
    // Under a double rule the pence lines start half the spacing lower, so that they do not run
    // into the gap between its two strokes.
    const int32_t PenceTop = Style == glsDouble ? cols::Add(HeaderLineBottom(), Spacing / 2) : HeaderLineBottom();
    for (int32_t Edge : {IPVatCol, IPDisbsCol, IPProfitCol, CLSVatCol, CLSDisbsCol, CLSProfitCol}) {
        // Divides each money column a pence width before its right edge. The line stays single
        // even when the column lines are double, which keeps it lighter than the column edges.
        const int32_t X = cols::Sub(Edge, PenceColumnWidth());
        RTF->AddColumnLine(X, X, PenceTop, Bottom, Spacing, Colour, glsSingle);
    }
}
