/*
 * Holds what the four-column layouts have in common: column edges, headings, the choice between
 * VAT first and costs first, and the writing of lines, totals and summaries. The line writers and
 * totals gather texts and figures, take an item number where one is due, and pass everything to
 * the virtual ExportRow, which the derived layout supplies. Positions and headings are stored by
 * meaning, as VAT or total, and PrecedentOrder turns them into places from left to right.
 * Numbering shares one running count, so the exploring pass must take numbers exactly as the
 * writing pass does.
 */
#include "export/columnbills/fourcolumn.h"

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

const TkrClassInfo& T4Column::StaticClass()
{
    // Built on first use and kept for the life of the program. Asking for the parent's record here
    // makes sure that one exists first, whatever the order in which classes are touched.
    static const TkrClassInfo Info{"T4Column", &TColumnBill::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4Column::ClassType() const { return StaticClass(); }

// The order comes from the template name: a name containing CPR in capitals puts costs before VAT,
// while cpr in small letters does not count. It is set during construction because DefaultValues
// depends on it.
T4Column::T4Column(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TColumnBill(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent),
      PrecedentOrder(TemplateName.contains(QStringLiteral("CPR"), Qt::CaseSensitive))
{
}

// The centres are taken between a column's left and right edge, and the left edge is the right
// edge of its neighbour.
int32_t T4Column::GetDescCentre() const { return cols::Centre(NumberCol, AmountCol); }
// The left neighbour depends on the order. With the defaults VAT lies between 6208 and 7625 when
// it comes first, and between 7625 and 9128 when costs do.
int32_t T4Column::GetVatCentre() const { return cols::Centre(PrecedentOrder ? TotalCol : AmountCol, VatCol); }
int32_t T4Column::GetTotalCentre() const { return cols::Centre(PrecedentOrder ? AmountCol : VatCol, TotalCol); }
// The left neighbour of the first allowed column is the last claimed one: TotalCol when VAT comes
// first, and VatCol, used by the costs column below, when costs do.
int32_t T4Column::GetVatAllowedCentre() const
{
    return cols::Centre(PrecedentOrder ? TotalAllowedCol : TotalCol, VatAllowedCol);
}
int32_t T4Column::GetTotalAllowedCentre() const
{
    return cols::Centre(PrecedentOrder ? VatCol : VatAllowedCol, TotalAllowedCol);
}
int32_t T4Column::GetAmountAllowedCentre() const { return cols::Centre(ClaimedEndCol(), LastCol()); }
int32_t T4Column::GetAmountClaimedCentre() const { return cols::Centre(AmountCol, ClaimedEndCol()); }

// Settings

void T4Column::Assign(const TGridItem* Source)
{
    TColumnBill::Assign(Source);
    const auto* Other = dynamic_cast<const T4Column*>(Source);
    // The cast gives null for a null source or one of another template class; in that case the
    // base has copied what it can and the fields here stay as they are.
    if (!Other || Other == this)
        return;
    // Copied along with the edges, since the same numbers under the other order would describe
    // columns running backwards.
    PrecedentOrder = Other->PrecedentOrder;
    NumberCol = Other->NumberCol;
    IndentCol = Other->IndentCol;
    ShortDescCol = Other->ShortDescCol;
    DescriptionCol = Other->DescriptionCol;
    AmountCol = Other->AmountCol;
    VatCol = Other->VatCol;
    TotalCol = Other->TotalCol;
    VatAllowedCol = Other->VatAllowedCol;
    TotalAllowedCol = Other->TotalAllowedCol;
    VatHeading = Other->VatHeading;
    TotalHeading = Other->TotalHeading;
    VatAllowedHeading = Other->VatAllowedHeading;
    TotalAllowedHeading = Other->TotalAllowedHeading;
    AmountClaimedHeading = Other->AmountClaimedHeading;
    AmountAllowedHeading = Other->AmountAllowedHeading;
}

// Sets edges and headings for the order already chosen and leaves PrecedentOrder itself alone. A
// derived class calls this first and then replaces what it needs.
void T4Column::DefaultValues()
{
    TColumnBill::DefaultValues();
    SetHeaderLineMid(320);
    SetHeaderLineBottom(680);
    NumberCol = 600;
    IndentCol = 900;
    ShortDescCol = 4649;
    DescriptionCol = 6208;
    // Equal to DescriptionCol: the description ends where the money columns begin. SaveColumnValue
    // keeps the two equal when the edge is edited.
    AmountCol = 6208;
    // The edges rise from left to right in both orders: 7625, 9128, 10205, 11282. The condition
    // decides which of VAT and costs owns each of them.
    VatCol = PrecedentOrder ? 9128 : 7625;
    TotalCol = PrecedentOrder ? 7625 : 9128;
    VatAllowedCol = PrecedentOrder ? 11282 : 10205;
    TotalAllowedCol = PrecedentOrder ? 10205 : 11282;
    VatHeading = QStringLiteral("VAT");
    TotalHeading = QStringLiteral("Costs");
    VatAllowedHeading = QStringLiteral("VAT");
    TotalAllowedHeading = QStringLiteral("Costs");
    AmountClaimedHeading = QStringLiteral("Amount Claimed");
    AmountAllowedHeading = QStringLiteral("Amount Allowed");
    // The setters and assignments above establish the defaults and are not an edit, so the flag is
    // cleared at the end.
    SetHasChanged(false);
}

// Edges are written under the name of what the column holds and not by place, so PrecedentOrder
// has to be saved with them for the layout to be read back as it was.
void T4Column::SaveSettingsToNode(TXmlNode Node)
{
    TColumnBill::SaveSettingsToNode(Node);
    for (const auto& [Key, Value] : {std::pair{"NumberCol", NumberCol}, {"IndentCol", IndentCol},
                                     {"ShortDescCol", ShortDescCol}, {"DescriptionCol", DescriptionCol},
                                     {"AmountCol", AmountCol}, {"VatCol", VatCol}, {"TotalCol", TotalCol},
                                     {"VatAllowedCol", VatAllowedCol}, {"TotalAllowedCol", TotalAllowedCol}})
        kr::WriteOptionInt(Node, Key, Value);
    kr::WriteOptionString(Node, "VatHeading", VatHeading);
    kr::WriteOptionString(Node, "TotalHeading", TotalHeading);
    kr::WriteOptionString(Node, "VatAllowedHeading", VatAllowedHeading);
    kr::WriteOptionString(Node, "TotalAllowedHeading", TotalAllowedHeading);
    kr::WriteOptionString(Node, "AmountClaimedHeading", AmountClaimedHeading);
    kr::WriteOptionString(Node, "AmountAllowedHeading", AmountAllowedHeading);
    kr::WriteOptionBool(Node, "PrecedentOrder", PrecedentOrder);
}

void T4Column::LoadSettingsFromNode(TXmlNode Node)
{
    TColumnBill::LoadSettingsFromNode(Node);
    kr::ReadOptionInt(Node, "NumberCol", NumberCol);
    kr::ReadOptionInt(Node, "IndentCol", IndentCol);
    kr::ReadOptionInt(Node, "ShortDescCol", ShortDescCol);
    kr::ReadOptionInt(Node, "DescriptionCol", DescriptionCol);
    kr::ReadOptionInt(Node, "AmountCol", AmountCol);
    kr::ReadOptionInt(Node, "VatCol", VatCol);
    kr::ReadOptionInt(Node, "TotalCol", TotalCol);
    kr::ReadOptionInt(Node, "VatAllowedCol", VatAllowedCol);
    kr::ReadOptionInt(Node, "TotalAllowedCol", TotalAllowedCol);
    // Headings go through ReadHeading, unlike the edges, which are read as plain integers.
    ReadHeading(Node, "VatHeading", VatHeading);
    ReadHeading(Node, "TotalHeading", TotalHeading);
    ReadHeading(Node, "VatAllowedHeading", VatAllowedHeading);
    ReadHeading(Node, "TotalAllowedHeading", TotalAllowedHeading);
    ReadHeading(Node, "AmountClaimedHeading", AmountClaimedHeading);
    ReadHeading(Node, "AmountAllowedHeading", AmountAllowedHeading);
    // A stored order holds over the one the name gave.
    kr::ReadOptionBool(Node, "PrecedentOrder", PrecedentOrder);
}

// Appends eight positions and then six headings. Their sequence is a contract with
// SaveColumnValue, which finds the field by index alone, so a line added or moved here needs the
// same change there.
void T4Column::ColumnValues(QStringList& List)
{
    TColumnBill::ColumnValues(List);
    // The Description line shows ShortDescCol and the Amount line shows AmountCol. DescriptionCol
    // has no line of its own, as it is stored together with the amount edge.
    for (const auto& [Name, Twips] : {std::pair{"Number=", NumberCol}, {"Indent=", IndentCol},
                                      {"Description=", ShortDescCol}, {"Amount=", AmountCol}})
        List.append(QString::fromLatin1(Name) + cols::CentimetresText(Twips));
    const bool C = PrecedentOrder;
    // Labels and edges change together, so the list reads from left to right as the columns stand
    // on the page.
    const std::pair<const char*, int32_t> Money[] = {
        {C ? "Total Claimed=" : "VAT Claimed=", FirstClaimedCol()},
        {C ? "VAT Claimed=" : "Total Claimed=", ClaimedEndCol()},
        {C ? "Total Allowed=" : "VAT Allowed=", FirstAllowedCol()},
        {C ? "VAT Allowed=" : "Total Allowed=", LastCol()},
    };
    for (const auto& [Name, Twips] : Money)
        List.append(QString::fromLatin1(Name) + cols::CentimetresText(Twips));
    const std::pair<const char*, const QString*> Headings[] = {
        {C ? "Total Claimed Heading=" : "VAT Claimed Heading=", C ? &TotalHeading : &VatHeading},
        {C ? "VAT Claimed Heading=" : "Total Claimed Heading=", C ? &VatHeading : &TotalHeading},
        {C ? "Total Allowed Heading=" : "VAT Allowed Heading=", C ? &TotalAllowedHeading : &VatAllowedHeading},
        {C ? "VAT Allowed Heading=" : "Total Allowed Heading=", C ? &VatAllowedHeading : &TotalAllowedHeading},
        {"Amount Claimed Heading=", &AmountClaimedHeading},
        {"Amount Allowed Heading=", &AmountAllowedHeading},
    };
    for (const auto& [Name, Text] : Headings)
        List.append(QString::fromLatin1(Name) + *Text);
}

// Stores an edited line by its index: 0 to 7 are positions, 8 to 13 are headings, and others are
// ignored. Index 4 is the first claimed column, so it writes VatCol normally and TotalCol in
// precedent order. Index 9 becomes Headings[1], the second claimed heading.
void T4Column::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    Q_UNUSED(Key);
    const bool C = PrecedentOrder;
    int32_t* Positions[] = {&NumberCol, &IndentCol, &ShortDescCol, &DescriptionCol, C ? &TotalCol : &VatCol,
                            C ? &VatCol : &TotalCol, C ? &TotalAllowedCol : &VatAllowedCol,
                            C ? &VatAllowedCol : &TotalAllowedCol};
    QString* Headings[] = {C ? &TotalHeading : &VatHeading, C ? &VatHeading : &TotalHeading,
                           C ? &TotalAllowedHeading : &VatAllowedHeading,
                           C ? &VatAllowedHeading : &TotalAllowedHeading, &AmountClaimedHeading,
                           &AmountAllowedHeading};
    bool Changed = false;
    if (Index >= 0 && Index <= 7) {
        Changed = StorePosition(Value, *Positions[Index]);
        // The list shows this line as the amount edge, so AmountCol must follow; otherwise the
        // description cell and the money columns would no longer meet.
        if (Changed && Index == 3)
            AmountCol = DescriptionCol;
    } else if (Index >= 8 && Index <= 13) {
        Changed = StoreHeading(Value, *Headings[Index - 8]);
    }
    // The flag is set when the store reports a change and is never cleared here, so a rejected
    // value leaves the earlier state alone.
    if (Changed)
        SetHasChanged(true);
}

// Answers a template token by exact, case-sensitive name: headings first as RTF, then centres and
// edges as plain numbers. A name found in none of the tables goes to the base together with
// Format, which is not used here.
TDataAnswer T4Column::TranslateDataObj(const QString& Field, const QString& Format)
{
    const std::pair<const char16_t*, const QString*> Headings[] = {
        {u"VATHEADING", &VatHeading},
        {u"TOTALHEADING", &TotalHeading},
        {u"VATALLOWEDHEADING", &VatAllowedHeading},
        {u"TOTALALLOWEDHEADING", &TotalAllowedHeading},
        {u"AMOUNTCLAIMEDHEADING", &AmountClaimedHeading},
        {u"AMOUNTALLOWEDHEADING", &AmountAllowedHeading},
    };
    for (const auto& [Name, Text] : Headings)
        if (Field == QStringView(Name))
            return TDataAnswer::RTF(*Text);
    // Holds member functions and not results, so a centre is worked out for the matching name
    // alone.
    const std::pair<const char16_t*, int32_t (T4Column::*)() const> Centres[] = {
        {u"DESCCENTRE", &T4Column::GetDescCentre},
        {u"VATCENTRE", &T4Column::GetVatCentre},
        {u"TOTALCENTRE", &T4Column::GetTotalCentre},
        {u"VATALLOWEDCENTRE", &T4Column::GetVatAllowedCentre},
        {u"TOTALALLOWEDCENTRE", &T4Column::GetTotalAllowedCentre},
        {u"AMOUNTCLAIMEDCENTRE", &T4Column::GetAmountClaimedCentre},
        {u"AMOUNTALLOWEDCENTRE", &T4Column::GetAmountAllowedCentre},
    };
    for (const auto& [Name, Get] : Centres)
        if (Field == QStringView(Name))
            return TDataAnswer::Plain(QString::number((this->*Get)()));
    const std::pair<const char16_t*, int32_t> Positions[] = {
        {u"NUMBERCOL", NumberCol},         {u"INDENTCOL", IndentCol},           {u"SHORTDESCCOL", ShortDescCol},
        {u"DESCRIPTIONCOL", DescriptionCol}, {u"AMOUNTCOL", AmountCol},         {u"VATCOL", VatCol},
        {u"TOTALCOL", TotalCol},           {u"VATALLOWEDCOL", VatAllowedCol}, {u"TOTALALLOWEDCOL", TotalAllowedCol},
    };
    for (const auto& [Name, Value] : Positions)
        if (Field == QStringView(Name))
            return TDataAnswer::Plain(QString::number(Value));
    return TColumnBill::TranslateDataObj(Field, Format);
}

// Texts

// Line writers

void T4Column::ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                                    TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent,
                                    bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                    bool DoBlankLineBefore, TDummyExport DummyExport, TClaimType CLSIP,
                                    const QStringList* Notes)
{
    // A null Obj is allowed and gives a line without an item; an object that is not a schedule
    // item ends the call.
    auto* Line = kr::OwnerCast<TExportingBillSchItem>(Obj);
    if (Obj && !Line)
        return;
    // Containers are exempt from the funding test, as they may hold items of either kind. Other
    // items are dropped when a legal-aid item meets a ctIP pass or the reverse; ctAll lets both
    // through.
    if (Line && !kr::OwnerCast<TExportingBillContainerItem>(Line)) {
        if ((CLSIP == ctIP && Line->CLS()) || (CLSIP == ctCLS && !Line->CLS()))
            return;
    }
    TRTFText Total, Vat;
    // Pt serves as a switch here: without a part the figures stay empty, and the row shows text
    // and amount alone.
    if (DoColumns && Pt) {
        Total = Column(QStringLiteral("Amount"), Obj);
        Vat = Column(QStringLiteral("Vat"), Obj);
    }
    QString Number;
    // A line with nothing to show takes no number. The number must be taken before the exploring
    // pass returns, or the later numbers would differ between the passes.
    if (DoNumber && (!Total.IsEmpty() || !Vat.IsEmpty() || !Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = TakeItemNumber(Line, DummyExport, CLSIP);
    if (DummyExport == deExplore)
        return;
    // Tested before the blank line below, so an empty item does not leave a stray gap. Notes alone
    // are enough for a row.
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && Vat.IsEmpty() && Total.IsEmpty() &&
        !HasNotes(Notes))
        return;
    if (DoBlankLineBefore)
        ExportBlankLine(DoSchedules);
    // DoIndent affects the style alone, as the row itself is always asked for with an indent.
    // DoColumnLines stands for both the rule above and the rule below.
    ExportRow(Number, Desc, Amount, Vat, Total, LineStyle(Number, DoIndent, Amount), true, DoAmount,
              DoSchedules, DoAmountLines, DoColumnLines, DoColumnLines, Notes);
}

// Writes a disbursement as a numbered row with VAT and total but no separate amount. The row takes
// its notes from the item itself and not from the Notes argument.
void T4Column::ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart* Pt, bool DoBlankLineBefore,
                                      TDummyExport DummyExport, const QStringList* Notes)
{
    Q_UNUSED(Pt);
    Q_UNUSED(Notes);
    if (!Ob)
        return;
    const TRTFText Total = DisbursementAmount(Ob);
    const TRTFText Vat = Column(QStringLiteral("VatAmount"), Ob);
    // A legal-aid disbursement keeps no number for the legal-aid schedule.
    const QString Number = TakeItemNumber(Ob, DummyExport, Ob->CLS() ? ctCLS : ctIP);
    if (DummyExport == deExplore)
        return;
    if (DoBlankLineBefore)
        ExportBlankLine(false);
    // Worked out after the exploring pass has left, since the numbering does not depend on it.
    const TRTFText Desc = DisbursementDescription(Ob);
    ExportRow(Number, Desc, TRTFText(), Vat, Total, QStringLiteral("DisbNumbered"), true, false, false,
              false, false, false, &Ob->Notes());
}

void T4Column::ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                              bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                              const QStringList* Notes)
{
    // The exploring pass takes the number the writing pass takes, so the
    // numbers after it match, and writes nothing.
    QString Number;
    // In the stored pass no number is drawn, but the line is still written; an empty line draws
    // none in any pass.
    if (DoNumber && DummyExport != deStored && (!Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = ExportNumbers().NextExportNumberStr();
    if (DummyExport == deExplore)
        return;
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    ExportRow(Number, Desc, Amount, TRTFText(), TRTFText(), LineStyle(Number, DoIndent, Amount), true,
              true, DoSchedules, DoAmountLines, false, false, Notes);
}

// Has no pass argument, so a call with DoNumber and some text always advances the count and always
// writes. It must therefore not be called while exploring, or the number would be used twice.
void T4Column::ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                                bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                                bool DoBlankLineBefore, const QStringList* Notes)
{
    QString Number;
    if (DoNumber && (!Desc.IsEmpty() || !Amount.IsEmpty()))
        Number = ExportNumbers().NextExportNumberStr();
    if (Number.isEmpty() && Desc.IsEmpty() && Amount.IsEmpty() && !HasNotes(Notes))
        return;
    // Placed after the test for an empty line, so that a skipped line brings no blank row with it.
    if (DoBlankLineBefore)
        ExportBlankLine(DoSchedules);
    ExportRow(Number, Desc, Amount, TRTFText(), TRTFText(), LineStyle(Number, DoIndent, Amount),
              DoIndent, DoAmount, DoSchedules, DoAmountLines, DoColumnLines, DoColumnLines, Notes);
}

void T4Column::ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes)
{
    // Written without a test for empty text, unlike the numbered lines above; an empty text gives
    // an empty row.
    ExportRow(QString(), Text, TRTFText(), TRTFText(), TRTFText(),
              Indent ? QStringLiteral("Indent") : QStringLiteral("Normal"), Indent, false, Schedules, false, false,
              false, Notes);
}

// An empty row sent through the virtual ExportRow, so each layout makes its gap in its own form.
// Schedules has to match the rows around it, because in the table layout it selects a different
// set of cells.
void T4Column::ExportBlankLine(bool Schedules)
{
    ExportRow(QString(), TRTFText(), TRTFText(), TRTFText(), TRTFText(), QString(), false, false,
              Schedules, false, false, false, nullptr);
}

// Totals

namespace {
// Settles which set of figures a part shows. A part claimed wholly one way answers for itself, and
// a part open to both follows the template, so the same part can give CLS figures in one template
// and IP figures in another.
bool PartIsCLS(TExportingBillPart* Part, bool TemplateCLS)
{
    switch (Part->ClaimType()) {
    case ctAll: return TemplateCLS;
    case ctIP: return false;
    case ctCLS: return true;
    }
    // Reached when the claim type is none of the values above; it then counts as not CLS.
    return false;
}
} // namespace

// Writes the totals under a part. An unlimited part gets one row ruled above and below. A limited
// part gets two: the full figures in brackets with the rule above, then the limitation phrase with
// the actual figures and the rule below, so the pair reads as one block.
void T4Column::ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part)
{
    if (!Part)
        return;
    const bool CLS = PartIsCLS(Part, ISCLS());
    // Completes the field names, so ActualVat becomes ActualVatCLS or ActualVatIP.
    const QString Suffix = CLS ? QStringLiteral("CLS") : QStringLiteral("IP");
    const TBillExportOptions* P = ExportOptions()->BillEP();
    const bool PhaseForm = Part->PartsByPhase() == pbpBill && Bill && Bill->ShowPhaseParts();
    // Empty text is returned as it is, because bold markup around nothing would no longer count as
    // empty.
    auto Wrap = [&](const TRTFText& Text) { return PhaseForm && !Text.IsEmpty() ? Bold(Text) : Text; };
    auto Row = [&](const TRTFText& Desc, const TRTFText& Vat, const TRTFText& Total, bool Above, bool Below) {
        if (PhaseForm)
            ExportBlankLine(false);
        ExportRow(QString(), Desc, TRTFText(), Vat, Total, QStringLiteral("Normal"), true, false, false, false,
                  Above, Below, nullptr);
    };
    // In the phase form a part numbered 2 is labelled 2 Total in bold; otherwise the row carries
    // figures alone. The part number passes through Plain, while the pieces around it are RTF
    // already.
    const TRTFText Desc = PhaseForm ? F(QStringLiteral("{\\b ")) + TRTFText::Plain(Part->PartNoStr()) +
                                          F(QStringLiteral(" Total}"))
                                    : TRTFText();
    const TRTFText ActualCosts = Wrap(Column(QStringLiteral("ActualProfitAndDisbs") + Suffix, Part));
    const TRTFText ActualVat = Wrap(Column(QStringLiteral("ActualVat") + Suffix, Part));
    // Only the funding shown says whether the part is limited.
    if (!(CLS ? Part->ProfitLimitedCLS() : Part->ProfitLimitedIP())) {
        Row(Desc, ActualVat, ActualCosts, true, true);
        return;
    }
    Row(Desc, Wrap(Bracketed(Column(QStringLiteral("TotalVat") + Suffix, Part))),
        Wrap(Bracketed(Column(QStringLiteral("TotalProfitAndDisbs") + Suffix, Part))), true, false);
    const TLimitation* Limit = CLS ? Part->CLSLimitation() : Part->IPLimitation();
    const TExportPhrase* Phrase = nullptr;
    // A part marked as limited but without a limitation object takes the wording for a maximum.
    switch (Limit ? Limit->LimitType() : ltMaximum) {
    case ltMaximum: Phrase = CLS ? P->CLSPartLimitationMax() : P->IPPartLimitationMax(); break;
    case ltMinimum: Phrase = CLS ? P->CLSPartLimitationMin() : P->IPPartLimitationMin(); break;
    case ltPercentage: Phrase = CLS ? P->CLSPartLimitationPercentage() : P->IPPartLimitationPercentage(); break;
    case ltFixed: Phrase = CLS ? P->CLSPartLimitationFix() : P->IPPartLimitationFix(); break;
    }
    Row(Wrap(EvaluateBillPhrase(Phrase, Part)), ActualVat, ActualCosts, false, true);
}

// Writes the sub-totals of one phase in italics. ForEachPhaseSubTotal chooses the rows and calls
// back with a phrase and the object holding the figures.
void T4Column::ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase)
{
    if (!Part || !Phase)
        return;
    const QString Suffix = PartIsCLS(Part, ISCLS()) ? QStringLiteral("CLS") : QStringLiteral("IP");
    auto Italic = [&](const QString& Field, TkrObj* Obj) { return ItalicColumn(Field + Suffix, Obj); };
    auto Row = [&](const TExportPhrase* Desc, TkrObj* Figures) {
        // The phrase is evaluated against the phase, while the figures come from the object handed
        // in; the two need not be the same.
        ExportRow(QString(), EvaluateBillPhrase(Desc, Phase), TRTFText(), Italic(QStringLiteral("TotalVat"), Figures),
                  Italic(QStringLiteral("TotalProfitAndDisbs"), Figures), QStringLiteral("Normal"), true, false,
                  false, false, true, true, nullptr);
    };
    ForEachPhaseSubTotal(Phase, ExportOptions()->BillEP(), Row);
}

// Lists the parts with their actual figures and closes with a ruled total. With fewer than two
// parts the summary would repeat the part totals, and nothing is written.
void T4Column::ExportPartSummary(TExportingBill* Bill, bool MarkBlanks)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch || Sch->Parts()->Count() < 2)
        return;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Colour index 0 is the default colour in RTF. A colour is added to the table only when blanks
    // are to be marked and a writer exists.
    const QString Colour = MarkBlanks && RTF ? QString::number(RTF->AddColour(255)) : QStringLiteral("0");
    // The braces keep colour and italics within the one figure. Without MarkBlanks the text is
    // still set in italics, but in the default colour.
    auto Mark = [&](const TRTFText& Text) {
        return F(QStringLiteral("{\\cf") + Colour + QStringLiteral("\\i ")) + Text + F(QStringLiteral("}"));
    };
    const TBillExportOptions* P = ExportOptions()->BillEP();
    ExportBlankLine(false);
    ExportTextLine(EvaluateBillPhrase(P->PartSummaryHeading(), Bill), false, false, nullptr);
    ExportBlankLine(false);
    // The NoMarker fields are used when this method does the marking itself.
    const QString CostsField =
        MarkBlanks ? QStringLiteral("ActualProfitAndDisbsNoMarker") : QStringLiteral("ActualProfitAndDisbs");
    TExportingList* Parts = Sch->Parts();
    int Written = 0;
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Part = dynamic_cast<TExportingBillPart*>(Parts->GetItem(i));
        if (!Part)
            continue;
        TRTFText Vat = Column(MarkBlanks ? QStringLiteral("ActualVatNoMarker") : QStringLiteral("ActualVat"), Part);
        TRTFText Total = Column(CostsField, Part);
        // A blank disbursement total under either funding marks both figures of the row, as the
        // part's sum is affected by it.
        if (Part->BlankTotalDisbsCLS() || Part->BlankTotalDisbsIP()) {
            Vat = Mark(Vat);
            Total = Mark(Total);
        }
        ExportRow(QString(), EvaluateBillPhrase(P->PartSummaryItem(), Part), TRTFText(), Vat, Total,
                  QStringLiteral("Normal"), true, false, false, false, false, false, nullptr);
        ++Written;
    }
    TRTFText Vat, Total;
    // Counts rows written and not entries in the list, since entries of another type are skipped.
    // If none was written, the closing row keeps its rules but shows no figures.
    if (Written > 0) {
        // The total is read from the schedules object and not added up from the rows above.
        Vat = Column(MarkBlanks ? QStringLiteral("TotalVatNoMarker") : QStringLiteral("TotalVat"), Sch);
        Total = Column(CostsField, Sch);
        if (Sch->BlankTotalDisbsCLS() || Sch->BlankTotalDisbsIP()) {
            Vat = Mark(Vat);
            Total = Mark(Total);
        }
    }
    ExportRow(QString(), TRTFText(), TRTFText(), Vat, Total, QStringLiteral("Normal"), true, false, false, false,
              true, true, nullptr);
}

int32_t T4Column::SetPhaseSummaryColumns(bool ShowBudget)
{
    // Half the full width, so 5641 for the default last edge of 11282. It is set before the base
    // call, so it is in place while the inherited code runs.
    PSDescCol = LastCol() / 2;
    return TColumnBill::SetPhaseSummaryColumns(ShowBudget);
}

// Registers the column and heading lines with the writer, which needs the column edges, margins
// and paper size settled beforehand. Across, positions count from the left margin; down, they
// count from the top margin, so a heading line above the text has a negative value.
void T4Column::SetupGraphicColumnLines(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Bill)
        return;
    const TGraphicLineStyle Style = RequestedColumnLines(Bill) == bclGraphic ? glsDouble : glsSingle;
    const TColor Colour = static_cast<TColor>(Bill->LineColour());
    const int32_t Spacing = DoubleLineSpacing();
    // The height of the text area, since both margins come off the paper height; the width below
    // is found the same way.
    const int32_t Bottom = cols::Sub(RTF->PaperHeight(), cols::Add(TopMargin(), BottomMargin()));
    const int32_t Width = cols::Sub(RTF->PaperWidth(), cols::Add(LeftMargin(), RightMargin()));
    // Lines that bound a group start at the top of the heading. Those between VAT and costs start
    // at the middle line, so they do not cut through the group heading. The last edge gets no line
    // here.
    const std::pair<int32_t, int32_t> Verticals[] = {{NumberCol, HeaderLineTop()},
                                                     {AmountCol, HeaderLineTop()},
                                                     {FirstClaimedCol(), HeaderLineMid()},
                                                     {ClaimedEndCol(), HeaderLineTop()},
                                                     {FirstAllowedCol(), HeaderLineMid()}};
    for (const auto& [X, Top] : Verticals)
        RTF->AddColumnLine(X, X, Top, Bottom, Spacing, Colour, Style);
    RTF->AddColumnLine(0, Width, HeaderLineTop(), HeaderLineTop(), Spacing, Colour, Style);
    // Starts at AmountCol because only the money columns have a second row of headings.
    RTF->AddColumnLine(AmountCol, Width, HeaderLineMid(), HeaderLineMid(), Spacing, Colour, glsSingle);
    RTF->AddColumnLine(0, Width, HeaderLineBottom(), HeaderLineBottom(), Spacing, Colour, Style);
    // Under a double line the pence rules start half the spacing lower, so they do not run into
    // the gap between its two strokes; a spacing of 30 moves them down by 15.
    const int32_t PenceTop = Style == glsDouble ? cols::Add(HeaderLineBottom(), Spacing / 2) : HeaderLineBottom();
    // Each money column gets its pence rule at a fixed distance left of its own edge, so the order
    // of VAT and costs makes no difference here.
    for (int32_t Edge : {VatCol, TotalCol, VatAllowedCol, TotalAllowedCol}) {
        const int32_t X = cols::Sub(Edge, PenceColumnWidth());
        RTF->AddColumnLine(X, X, PenceTop, Bottom, Spacing, Colour, glsSingle);
    }
}
