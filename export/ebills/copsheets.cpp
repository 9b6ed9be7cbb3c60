// The Court of Protection bill's workbook sheets, filled through the
// spreadsheet writer: the front sheet with the matter block, the
// certificates and the bill detail. The shipped workbook holds the static
// texts and the bill detail's table with its column formulas; the writers
// put the bill's values into it.
//
// Phrases arrive as RTF with their data escaped by the evaluator and go in
// as rich text; other data texts go in as plain text.
#include "core/framework/appnames.h"
#include "core/framework/textconvert.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/jbdetail.h"
#include "export/ebills/jbpages.h"
#include "export/model/exportdate.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "core/framework/moneyhelpers.h"
#include "reference/presets/presetentries.h"
#include "writers/rtftext.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <cmath>
#include <vector>

using namespace kr::ebills;
using kr::TXLValue;

// Named, as a unity batch joins this file's helpers with its neighbours'.
namespace cop {

TkrXLSFormat TitleFormat(int32_t Size, bool Bold, TXLSHorizontalAlignment Align)
{
    TkrXLSFormat F;
    F.SetFontSize(Size);
    F.SetBold(Bold);
    F.SetUnderline(false);
    F.SetFontColour(0);
    F.SetWrapText(true);
    F.SetHAlignment(Align);
    return F;
}

// A boxed value of the front sheet or the certificates, open on the sides
// not named.
TkrXLSFormat BoxFormat(bool Left, bool Right, bool Top, bool Bottom)
{
    TkrXLSFormat F = TitleFormat(14, false, xhaLeft);
    TXLSXTemplate::SetFormatBorders(F, Left, Right, Top, Bottom);
    return F;
}

// An input message on one cell: any value, shown when the cell is chosen.
void InputMessage(TkrXLSEngine& XLS, int Col, int Row, const QString& Prompt, const QString& Title)
{
    XLS.AddDataValidation(xvtAnyValue, Col, Row, Col, Row, Prompt, Title, QString(), QStringLiteral("Incorrect Value"),
                          true, true, true, true);
}

QString CellName(QChar Col, int Row) { return QString(Col) + QString::number(Row); }

// A money-typed percentage as a fraction rounded to four places (20 gives
// 0.2), as the workbook keeps rates.
double RateFraction(Currency Percentage) { return std::round(Fraction(Percentage) * 10000.0) / 10000.0; }

// A line's claimed profit costs and VAT in whole pence, as the bill
// claims them, and whether each is the bill detail's table's own working
// (the time at the rate; the profit and disbursement at the VAT rate,
// each rounded to the penny) or stated as a value: a lump sum, the line
// that carries its part's pence of the bill, VAT recorded on a
// disbursement or counsel's fee that is not its amount at the rate.
struct TLineFigures
{
    Currency Profit;
    Currency Vat;
    bool OwnsProfit = false, OwnsVat = false;
};

// The penny a spreadsheet's ROUND gives: half away from zero.
Currency TableRound(double Value) { return Currency::FromDouble(std::round(Value * 100.0) / 100.0); }

TLineFigures LineFigures(const TJBillSchItem& L)
{
    TLineFigures F;
    const Currency Disb = L.Counsel() > Currency() ? L.Counsel() : L.Disbursement();
    F.Profit = RoundMoney(L.PC());
    F.OwnsProfit = L.HasLumpSum() || F.Profit != TableRound(L.Time_FractionalHours() * L.Rate().ToDouble());
    F.Vat = RoundMoney(L.ComplexVatClaim() ? L.VATAmount()
                                           : L.VatOnBasePC() + L.VatOnBaseCounselFees() + L.VatOnOtherDisbs());
    const double Rate = L.ComplexVatClaim() ? 0.0 : RateFraction(L.VATRate());
    F.OwnsVat = L.ComplexVatClaim() || F.Vat != TableRound((F.Profit + Disb).ToDouble() * Rate);
    return F;
}

// The descriptive sheets' text: 14 points, wrapped, at the top of its cell.
TkrXLSFormat PageTextFormat()
{
    TkrXLSFormat F;
    F.SetFontSize(14);
    F.SetWrapText(true);
    F.SetVAlignment(xvaTop);
    return F;
}

// A cell named as "D5", by row and column; row 0 when the name is not one.
struct TCellPlace
{
    int Row = 0;
    int Col = 0;
};
TCellPlace CellPlace(const QString& Name)
{
    TCellPlace P;
    qsizetype i = 0;
    for (; i < Name.size() && Name.at(i).isLetter(); ++i)
        P.Col = P.Col * 26 + (Name.at(i).toUpper().unicode() - u'A' + 1);
    bool Ok = false;
    const int Row = Name.mid(i).toInt(&Ok);
    if (i == 0 || !Ok || Row <= 0)
        return {};
    P.Row = Row;
    return P;
}

// "='Sheet'!D5": a link to a cell of another sheet.
QString LinkFormula(const QString& Sheet, const QString& Cell)
{
    return QStringLiteral("='") + Sheet + QStringLiteral("'!") + Cell;
}

} // namespace cop

using namespace cop;

// ---- Front sheet and matter block ------------------------------------------

void TCOPEBillTemplate::ExportMatterXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csFrontSheet);
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    if (!XLS || !EP)
        return;
    const TkrXLSFormat Title = TitleFormat(14, true, xhaLeft), Centred = TitleFormat(14, true, xhaCentre),
                       Right = TitleFormat(14, true, xhaRight), Small = TitleFormat(10, false, xhaLeft);
    const TkrXLSFormat Value = BoxFormat(true, true, true, true), OpenBelow = BoxFormat(true, true, true, false),
                       OpenAbove = BoxFormat(true, true, false, true), OpenRight = BoxFormat(true, false, true, true),
                       OpenLeft = BoxFormat(false, true, true, true);
    auto Write = [&](int Col, int Row, const TXLValue& V, const TkrXLSFormat& F) { XLS->Cell(Col, Row, V, &F); };

    int r = 1;
    if (const QString Version = VersionText(); !Version.isEmpty()) {
        Write(1, 1, TXLValue(Version), Small);
        r = 2;
    }
    const int S = r;
    // The OPG case number, the SCCO reference and the reminder beside the
    // title lines, by the row's place from the first; those the title
    // lines do not reach follow on rows of their own.
    bool Placed[3] = {false, false, false};
    auto PlaceItem = [&](int Item, int Row) {
        Placed[Item] = true;
        if (Item == 2) {
            Write(3, Row, TXLValue(QStringLiteral("(Complete if known)")), Right);
            Write(4, Row, TXLValue(), Right);
            XLS->HMerge(Row, 3, 4);
            return;
        }
        Write(3, Row, TXLValue(Item == 0 ? QStringLiteral("OPG Case No.") : QStringLiteral("SCCO Reference:")), Right);
        Write(4, Row, Item == 0 ? TXLValue(PhraseRTF(this, EP->FSCaseNo(), Doc)) : TXLValue(Doc->SCCORef()), OpenRight);
        Write(5, Row, TXLValue(), OpenLeft);
        XLS->HMerge(Row, 4, 5);
        (Item == 0 ? FClaimNoCell : FSCCORefCell) = CellName(u'D', Row);
    };
    auto RightHand = [&](int Row) {
        switch (Row - S) {
        case 0: PlaceItem(0, Row); break;
        case 2: PlaceItem(1, Row); break;
        case 3: PlaceItem(2, Row); break;
        default: break;
        }
    };
    QStringList Court;
    Doc->CourtTitleLines(Court);
    for (const QString& Line : Court) {
        Write(2, r, TXLValue(Line), Title);
        RightHand(r);
        ++r;
    }
    Write(2, r, TXLValue(Doc->MatterOf()), Title);
    RightHand(r);
    ++r;
    for (int Item = 0; Item < 3; ++Item)
        if (!Placed[Item])
            PlaceItem(Item, r++);
    ++r;

    auto CentredRow = [&](const QString& Text) {
        Write(2, r, TXLValue(Text), Centred);
        XLS->HMerge(r, 2, 4);
    };
    CentredRow(QStringLiteral("IN THE MATTER OF"));
    ++r;
    CentredRow(Doc->ProtectedParties());
    FPatientCell = CellName(u'B', r);
    ++r;
    CentredRow(QStringLiteral("(A Protected Party)"));
    r += 2;

    const QString BillTitle = Doc->COPBillDescription();
    Write(2, r, TXLValue(BillTitle), Title);
    XLS->RowHeight(r, int32_t(BillTitle.size() / 75) * 375 + 375);
    XLS->HMerge(r, 2, 4);
    InputMessage(*XLS, 2, r,
                 QStringLiteral("State who filed the bill and either the dates for general management and/or the type "
                                "and date of all orders giving authority for costs to be assessed, such as: "
                                "Appointment of Deputy; an order for sale; a Statutory Will; an order for gifts etc."),
                 QStringLiteral("Correct Bill Title"));
    r += 3;

    Write(2, r, TXLValue(QStringLiteral("Solicitor's Name")), Title);
    Write(3, r, TXLValue(PhraseRTF(this, EP->FSSolicitorName(), Doc)), Value);
    FSolicitorNameCell = CellName(u'C', r);
    ++r;
    Write(2, r, TXLValue(QStringLiteral("Address")), Title);
    // A cell's lines part at a line feed alone, as spreadsheet programs
    // keep them; the certificate's link shows the same text.
    Write(3, r, TXLValue(QString(Doc->SolicitorAddress()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))),
          OpenBelow);
    FSolicitorAddressCell = CellName(u'C', r);
    ++r;
    Write(2, r, TXLValue(QStringLiteral("DX Address")), Title);
    Write(3, r, TXLValue(Doc->SolicitorDX()), OpenBelow);
    InputMessage(*XLS, 3, r, QStringLiteral("DX Address required for the return of any physical supporting papers"),
                 QStringLiteral("Physical papers"));
    ++r;

    const TRTFText SolicitorRef = PhraseRTF(this, EP->FSSolicitorRef(), Doc);
    const TRTFText DraftsmanRef = PhraseRTF(this, EP->FSDraftsmanRef(), Doc);
    const bool HasSolicitor = !IsBlankRTF(SolicitorRef), HasDraftsman = !IsBlankRTF(DraftsmanRef);
    if (HasSolicitor && HasDraftsman) {
        Write(2, r, TXLValue(QStringLiteral("Solicitor's Reference")), Title);
        Write(3, r, TXLValue(SolicitorRef), OpenBelow);
        FSolicitorRefCell = CellName(u'C', r);
        ++r;
        Write(3, r, TXLValue(DraftsmanRef), OpenAbove);
        ++r;
    } else if (HasSolicitor) {
        Write(2, r, TXLValue(QStringLiteral("Solicitor's Reference")), Title);
        Write(3, r, TXLValue(SolicitorRef), Value);
        FSolicitorRefCell = CellName(u'C', r);
        ++r;
    } else {
        Write(2, r, TXLValue(QStringLiteral("Reference")), Title);
        Write(3, r, TXLValue(DraftsmanRef), Value);
        FSolicitorRefCell = CellName(u'C', r);
        ++r;
    }
    Write(2, r, TXLValue(QStringLiteral("Email")), Title);
    Write(3, r, TXLValue(Doc->SolicitorEmail()), Value);
    ++r;
    Write(2, r, TXLValue(QStringLiteral("(for return of assessed bill)")), Title);
    Write(3, r, TXLValue(), Value);
    XLS->VMerge(3, r - 1, r);
    r += 2;
    Write(2, r, TXLValue(QStringLiteral("VAT No.")), Title);
    Write(3, r, TXLValue(PhraseRTF(this, EP->FSVatNo(), Doc)), Value);
    r += 4;
    Write(2, r, TXLValue(kr::AppID()), TitleFormat(8, false, xhaLeft));
}

// ---- Certificates -----------------------------------------------------------

void TCOPEBillTemplate::ExportCertificatesXLS(TJBill* Doc)
{
    const TCertificateGroup* Group = nullptr;
    const TJBillCertificates* Own = nullptr;
    if (Doc->UsePresetCertificates()) {
        Group = CertificateGroupOf(Doc);
        if (!Group)
            return;
    } else {
        Own = Doc->CustomCertificates();
        if (!Own)
            return;
    }
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    TkrXLSEngine* XLS = SelectSheet(csCertificates);
    if (!XLS || (Group && !EP))
        return;
    const TkrXLSFormat Base = TitleFormat(14, false, xhaLeft), Bold = TitleFormat(14, true, xhaLeft);
    TkrXLSFormat BoldItalic = Bold;
    BoldItalic.SetItalic(true);
    const TkrXLSFormat Box = BoxFormat(true, true, true, true), BoxOpenRight = BoxFormat(true, false, true, true),
                       BoxOpenLeft = BoxFormat(false, true, true, true);
    int r = 3;
    // A text across B and C, as high as its lines; an empty text takes no
    // row.
    auto TextRow = [&](const TXLValue& Text, const QString& Measured, const TkrXLSFormat& F) {
        if (Measured.isEmpty())
            return;
        XLS->Cell(2, r, Text, &F);
        XLS->HMerge(r, 2, 3);
        XLS->RowHeight(r, RTFLineCount(Measured, 115) * 375);
        r += 2;
    };
    auto PhraseRow = [&](TExportPhrase* P, TkrObj* Obj, const TkrXLSFormat& F) {
        const TRTFText Text = PhraseRTF(this, P, Obj);
        TextRow(TXLValue(Text), IsBlankRTF(Text) ? QString() : Text.Rtf(), F);
    };
    auto PlainRow = [&](const QString& Text, const TkrXLSFormat& F) { TextRow(TXLValue(Text), Text, F); };
    auto Signing = [&](const QString& PromptTitle) {
        XLS->Cell(2, r, TXLValue(QStringLiteral("Name")), &Bold);
        XLS->Cell(3, r, TXLValue(), &Box);
        InputMessage(*XLS, 3, r, QStringLiteral("Print name of deputy or solicitor acting on behalf of the deputy"),
                     PromptTitle);
        r += 2;
        XLS->Cell(2, r, TXLValue(QStringLiteral("Firm")), &Bold);
        XLS->Cell(3, r, TXLValue(Doc->SolicitorName()), &Box);
        r += 2;
    };

    if (Own) {
        PlainRow(Own->Certify(), Bold);
        for (int i = 0; i < Own->Count(); ++i) {
            if (i > 0 && !Own->GetConjunction(i).isEmpty())
                PlainRow(Own->GetConjunction(i), BoldItalic);
            PlainRow(Own->GetDescription(i), Base);
        }
        Signing(QStringLiteral("Signing the Bill"));
        return;
    }
    const bool HasSection[2] = {Group->HasCertificates(csPre), Group->HasCertificates(csPost)};
    for (const bool Post : {false, true}) {
        if (!HasSection[Post ? 1 : 0])
            continue;
        PhraseRow(Post ? EP->FSCertificatePAHeading() : EP->FSCertificateHeading(), Doc, Bold);
        PhraseRow(EP->FSCertificateCertify(), Doc, Bold);
        bool Written = false;
        for (int i = 0; i < Group->CertList().Count(); ++i) {
            TCertificateGrouping* Cert = Group->CertList().Items(i);
            if (Cert->PostAssessment() != Post)
                continue;
            if (Written && Cert->Join() == cjOr)
                PhraseRow(EP->FSCertificateConjunction(), Doc, BoldItalic);
            PhraseRow(EP->FSCertificate(), Cert, Base);
            Written = true;
            if (Cert->DataBox()) {
                XLS->Cell(2, r, TXLValue(), &BoxOpenRight);
                XLS->Cell(3, r, TXLValue(), &BoxOpenLeft);
                XLS->HMerge(r, 2, 3);
                r += 2;
            }
        }
        Signing(Post ? QStringLiteral("Signing the bill post assessment") : QStringLiteral("Signing the bill"));
        if (!Post && HasSection[1]) {
            r += 2;
            // The certificates signed after the assessment, with their own
            // name and firm, start a page: running on from the first
            // section's, their last row was left alone on the next page.
            XLS->Workbook().Active().AddRowBreak(r);
        }
    }
}

// ---- Bill detail ---------------------------------------------------------------

void TCOPEBillTemplate::ExportBillDetailXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csBillDetail);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    TJBillPart* Part = S->FirstExportPart();
    if (!Part)
        return;
    TExportingList* Lines = Part->Items();
    const int n = Lines->Count();
    XLS->ExpandTableRange(2, n - 2);
    kr::TWorksheet& Sheet = XLS->Workbook().Active();

    TkrXLSFormat Limitation;
    FormatTextCell(Limitation, true);
    Limitation.SetFontSize(10);
    Limitation.SetBold(true);
    Limitation.SetThemeID(9);
    Limitation.SetThemeTint(0.4);
    TkrXLSFormat Money;
    FormatTextCell(Money, true);
    SetSignedNumberFormat(Money, false);
    Money.SetHAlignment(xhaRight);
    Money.SetWrapText(false);
    Money.SetFontSize(10);
    TkrXLSFormat VatClaimed = Money;
    SetRedSideBorders(VatClaimed, true);
    TkrXLSFormat VatAllowed = VatClaimed;
    SetAllowedFill(VatAllowed);
    TkrXLSFormat Percent;
    FormatTextCell(Percent, true);
    SetPercentFormat(Percent);
    Percent.SetHAlignment(xhaCentre);
    Percent.SetWrapText(false);
    Percent.SetFontSize(10);

    TExportingList* Refs = S->PartRefs();
    for (int k = 0; k < n; ++k) {
        const auto& L = *static_cast<TJBillSchItem*>(Lines->GetItem(k));
        const int r = k + 2;
        const TLineFigures F = LineFigures(L);
        const bool Lump = L.HasLumpSum();
        const bool Limit = L.IsCOPLimitation();
        const TJBillPart* Ref =
            Refs->IndexInRange(L.PartRefID()) ? static_cast<TJBillPart*>(Refs->GetItem(L.PartRefID())) : nullptr;
        XLS->Cell(1, r, TXLValue(double(L.ItemNo())), nullptr, NotesText(L.Notes()));
        XLS->Cell(2, r, TXLValue(L.PartID()), nullptr);
        if (Limit)
            Sheet.SetValue(r, 3, TXLValue());
        else
            XLS->Cell(3, r, DateValue(*L.Date()), nullptr);
        const TXLValue Description(TRTFText::Fragment(L.DescriptionRTF()));
        if (Limit)
            XLS->Cell(4, r, Description, &Limitation);
        else
            XLS->Cell(4, r, Description, nullptr, L.DocRef());
        XLS->Cell(5, r, TXLValue(L.PartyName()), nullptr);
        XLS->Cell(6, r, TXLValue(L.ActivityCode()), nullptr);
        XLS->Cell(8, r, TXLValue(L.ExpenseCode()), nullptr);
        if (Lump)
            Sheet.SetValue(r, 10, TXLValue());
        else
            XLS->Cell(10, r, TXLValue(L.Time_FractionalHours()), nullptr);
        XLS->Cell(12, r, TXLValue(L.FeeEarner()), nullptr);
        if (Lump) {
            Sheet.SetValue(r, 14, TXLValue());
            XLS->Formula(15, r, QStringLiteral("=N%1").arg(r), TXLValue(0), nullptr);
        }
        if (L.ComplexVatClaim())
            XLS->Cell(18, r, TXLValue(0), &Percent);
        else if (Ref && Ref->VatRate() != L.VATRate())
            XLS->Cell(18, r, TXLValue(RateFraction(L.VATRate())), &Percent);
        const double PC = F.Profit.ToDouble();
        if (F.OwnsProfit) {
            XLS->Cell(19, r, TXLValue(PC), &Money);
            XLS->Formula(20, r,
                         QStringLiteral("=IFERROR(BillDetail_List[[#This Row],[Profit Costs Claimed]],\"\")"),
                         TXLValue(PC), &Money);
        }
        const Currency Disb = L.Counsel() > Currency() ? L.Counsel() : L.Disbursement();
        if (Disb > Currency())
            XLS->Cell(21, r, TXLValue(Disb.ToDouble()), nullptr);
        const double Vat = F.Vat.ToDouble();
        if (F.OwnsVat) {
            XLS->Cell(23, r, TXLValue(Vat), &VatClaimed);
            XLS->Formula(24, r, QStringLiteral("=BillDetail_List[[#This Row],[VAT Claimed]]"), TXLValue(Vat),
                         &VatAllowed);
        }
        // The table's own formulas in the row show the line's figures until
        // the workbook is next worked out.
        const double Hours = Lump ? 0.0 : L.Time_FractionalHours();
        const double Rate = Lump ? 0.0 : L.Rate().ToDouble();
        const double VatRate = L.ComplexVatClaim() ? 0.0 : RateFraction(L.VATRate());
        const double Disbs = Disb > Currency() ? Disb.ToDouble() : 0.0;
        for (const auto& [Col, Result] : std::initializer_list<std::pair<int, TXLValue>>{
                 {11, TXLValue(Hours)}, {14, TXLValue(Rate)}, {15, TXLValue(Rate)},
                 {16, TXLValue(Ref ? RateFraction(Ref->VatRate()) : 0.0)}, {17, TXLValue(Lump ? 0.0 : PC)},
                 {18, TXLValue(VatRate)}, {19, TXLValue(PC)}, {20, TXLValue(PC)}, {22, TXLValue(Disbs)},
                 {23, TXLValue(Vat)}, {24, TXLValue(Vat)}})
            CacheResult(Sheet, r, Col, Result);
    }
}

// ---- Fee earners and parts: the tables the bill detail's rates are
// looked up in.

void TCOPEBillTemplate::ExportFeeEarnersXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csFeeEarners);
    if (!XLS)
        return;
    TExportingList* Team = Doc->Schedules()->LTM();
    constexpr int First = 8;
    XLS->ExpandTableRange(First, Team->Count() - 2);
    kr::TWorksheet& Sheet = XLS->Workbook().Active();
    for (int k = 0; k < Team->Count(); ++k) {
        const auto& M = *static_cast<TJBillLTMItem*>(Team->GetItem(k));
        const int r = First + k;
        Sheet.SetValue(r, 1, TXLValue(M.ID()));
        Sheet.SetValue(r, 2, TXLValue(M.Name()));
        Sheet.SetValue(r, 3, TXLValue(M.Status()));
        Sheet.SetValue(r, 4, TXLValue(M.Grade()));
        Sheet.SetValue(r, 5, TXLValue(M.FurtherInfo()));
        Sheet.SetValue(r, 6, TXLValue(M.Rate().ToDouble()));
        CacheResult(Sheet, r, 7, TXLValue(M.Rate().ToDouble()));
        Sheet.SetValue(r, 8, TXLValue(M.RateFrom()));
        Sheet.SetValue(r, 9, TXLValue());
    }
}

void TCOPEBillTemplate::ExportPartsXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csParts);
    if (!XLS)
        return;
    TExportingList* Refs = Doc->Schedules()->PartRefs();
    constexpr int First = 3;
    XLS->ExpandTableRange(First, Refs->Count() - 2);
    kr::TWorksheet& Sheet = XLS->Workbook().Active();
    if (Refs->Count() == 0)
        for (int c = 1; c <= 3; ++c)
            Sheet.SetValue(First, c, TXLValue());
    for (int k = 0; k < Refs->Count(); ++k) {
        const auto& Ref = *static_cast<TJBillPart*>(Refs->GetItem(k));
        Sheet.SetValue(First + k, 1, TXLValue(Ref.PartNoStr()));
        Sheet.SetValue(First + k, 2, TXLValue(Ref.Description()));
        Sheet.SetValue(First + k, 3, TXLValue(RateFraction(Ref.VatRate())));
    }
}

// ---- Final costs certificate --------------------------------------------------

QString TCOPEBillTemplate::FrontSheetName() { return QStringLiteral("1. Front Sheet"); }

void TCOPEBillTemplate::SetLinkedCellFill(TkrXLSFormat& F)
{
    F.SetThemeID(7);
    F.SetThemeTint(0.8);
}

// The case's details are links to the cells of the front sheet where the
// matter block put them, so that a change made there shows here; each link
// shows the front sheet's value until the workbook is next worked out.
void TCOPEBillTemplate::ExportFinalCertificateXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csFinalCertificate);
    if (!XLS)
        return;
    const kr::TWorksheet& Front = XLS->Workbook().Sheet(csFrontSheet);
    TkrXLSFormat Text;
    FormatTextCell(Text, false);
    Text.SetFontSize(11);
    Text.SetHAlignment(xhaLeft);
    TkrXLSFormat Linked = Text;
    SetLinkedCellFill(Linked);
    SetThinBorders(Linked);
    TkrXLSFormat LinkedGeneral = Linked;
    LinkedGeneral.SetHAlignment(xhaGeneral);

    auto Link = [&](int Col, int Row, const QString& Recorded, const TkrXLSFormat& F) {
        const TCellPlace At = CellPlace(Recorded);
        if (At.Row == 0)
            return;
        const TXLValue Shown(Front.Value(At.Row, At.Col).AsText());
        XLS->Formula(Col, Row, LinkFormula(FrontSheetName(), Recorded), Shown, &F);
    };
    Link(5, 4, FSCCORefCell, Linked);
    XLS->Cell(2, 7, TXLValue(QStringLiteral("To ") + Doc->ReceivingPartiesPossessive() + QStringLiteral(" solicitors")),
              &Text);
    Link(5, 7, FClaimNoCell, LinkedGeneral);
    Link(2, 9, FSolicitorNameCell, Linked);
    Link(5, 9, FPatientCell, LinkedGeneral);
    Link(2, 10, FSolicitorAddressCell, Linked);
    Link(5, 11, FSolicitorRefCell, LinkedGeneral);
    InputMessage(*XLS, 5, 13,
                 QStringLiteral("Please insert today's date before exporting this sheet as a PDF to send to the SCCO "
                                "for sealing."),
                 QStringLiteral("Insert Date"));
    XLS->Cell(2, 16,
              TXLValue(QStringLiteral("In accordance with ") +
                       Doc->AssessmentAuthoritiesStr(this, QStringLiteral("dd/mm/yyyy"))),
              &Text);
    InputMessage(*XLS, 2, 16,
                 QStringLiteral("If general management leave as 19 November 1982.  If not, add the date of the order "
                                "giving authority for assessment of costs."),
                 QStringLiteral("Date of Authority"));
    XLS->Cell(2, 18, TXLValue(Doc->COPBillCertDescription()), &Text);
    InputMessage(*XLS, 2, 18,
                 QStringLiteral("State who filed the bill and either the dates for general management and/or the type "
                                "of order giving authority for costs to be assessed, such as: Appointment of Deputy; "
                                "an order for sale; a Statutory Will; an order for gifts etc."),
                 QStringLiteral("Correct Bill Title"));
}

// ---- Bill summary -------------------------------------------------------------

// The summary's figures are the shipped sheet's sums over the bill detail;
// the assessment fee, which the bill detail does not hold, is written as
// claimed and as allowed.
void TCOPEBillTemplate::ExportBillSummaryXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csBillSummary);
    const auto* Details = dynamic_cast<const TCaseDetails*>(Doc->FindOwner(u"TCaseDetails"));
    if (!XLS || !Details)
        return;
    const TXLValue Fee(Details->NOCCourtFee().ToDouble());
    XLS->Cell(2, 9, Fee, nullptr);
    XLS->Cell(3, 9, Fee, nullptr);
}

// ---- Background -----------------------------------------------------------------

// The OPG105 estimate, the value of the assets, and the narrative a line a
// row from B13.
void TCOPEBillTemplate::ExportBackgroundXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csBackground);
    if (!XLS)
        return;
    const TkrXLSFormat Text = PageTextFormat();
    TkrXLSFormat Box = Text;
    SetThinBorders(Box);
    Box.SetHAlignment(xhaLeft);
    TkrXLSFormat MoneyBox = Box;
    SetCurrencyFormat(MoneyBox);
    XLS->Cell(2, 9, TXLValue(Doc->OPGEstimate().ToDouble()), &MoneyBox);
    XLS->Cell(2, 12, TXLValue(Doc->ValueOfAssets()), &Box);
    const QString Narrative = Doc->Narrative();
    if (Narrative.isEmpty())
        return;
    const QStringList Lines = Narrative.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype k = 0; k < Lines.size(); ++k)
        XLS->Cell(2, 13 + int(k), TXLValue(TRTFText::Fragment(RTFEscape(Lines.at(k)))), &Text);
}

// ---- Parties and chronology ---------------------------------------------------

QString TCOPEBillTemplate::NextPartyField(QString& Parties)
{
    const qsizetype Bar = Parties.indexOf(u'|');
    QString Field;
    if (Bar < 0) {
        Field = Parties;
        Parties.clear();
    } else {
        Field = Parties.left(Bar);
        Parties.remove(0, Bar + 1);
    }
    return Field == u"|" ? QString() : Field;
}

void TCOPEBillTemplate::ExportPartiesXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(csParties);
    if (!XLS)
        return;
    TkrXLSFormat Text = PageTextFormat();
    Text.SetHAlignment(xhaLeft);
    TkrXLSFormat Date = Text;
    SetDateFormat(Date);
    Date.SetWrapText(false);
    TkrXLSFormat Heading = Text;
    Heading.SetBold(true);
    Heading.Borders().Bottom().SetLineType(xltThin);
    Heading.Borders().Bottom().SetColour(0);
    int r = 3;
    XLS->Cell(2, r, TXLValue(QStringLiteral("Party")), &Heading);
    XLS->Cell(3, r, TXLValue(QStringLiteral("Name & Representative")), &Heading);
    r += 2;
    QString Parties = Doc->NonProtectedParties();
    while (!Parties.isEmpty()) {
        const QString Status = NextPartyField(Parties);
        const QString Name = NextPartyField(Parties);
        XLS->Cell(2, r, TXLValue(Status), &Text);
        XLS->Cell(3, r, TXLValue(Name), &Text);
        ++r;
    }
    ++r;
    XLS->Cell(2, r, TXLValue(QStringLiteral("Date")), &Heading);
    XLS->Cell(3, r, TXLValue(QStringLiteral("Details")), &Heading);
    r += 2;
    TExportingList* Chronology = Doc->Schedules()->Chronology();
    for (int k = 0; k < Chronology->Count(); ++k) {
        const auto& L = *static_cast<TJBillSchItem*>(Chronology->GetItem(k));
        XLS->Cell(2, r, DateValue(*L.Date()), &Date);
        XLS->Cell(3, r, TXLValue(TRTFText::Fragment(L.DescriptionRTF())), &Text, NotesText(L.Notes()));
        r += 2;
    }
}
