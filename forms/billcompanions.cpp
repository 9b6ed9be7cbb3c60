/*
 * Writes the RTF pages that accompany a bill: front, bundle and back sheets, and the schedules of
 * fee earners and of documents. The base classes decide what is written and in which order,
 * evaluating the export phrases against the document or one of its items, while the table and
 * traditional classes draw the result as rows or styled paragraphs. All output goes to the one
 * writer from kr::ExportRTFWriter(), and the drawing methods do nothing when there is none. Before
 * an export, SetTemplateVariables copies the funding flags from the owning bill. The classes that
 * can be created by name are registered at the end.
 */
#include "forms/billcompanions.h"

#include "core/framework/classinfo.h"
#include "core/framework/tokens.h"
#include "core/bill/bill.h"
#include "core/framework/appnames.h"
#include "core/model/work.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/tablehelpers.h"
#include "core/framework/ownercast.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace {

// Callers pass a null Notes when a row has none. They test the result for emptiness and give the
// writer a null pointer instead of an empty list.
TRTFLines NotesLines(const QStringList* Notes) { return TColumnBill::NotesRTF(Notes); }

} // namespace

namespace {

// Back sheets use this set too, so they are offered for the same document type as front sheets.
constexpr TExportDocumentsSet SheetDocTypes = ExportDocumentBit(edFrontSheet);

// The page of both sheets: A4 portrait, Times New Roman 12 point, narrow
// margins, red lines, not a form.
void SheetDefaults(TExportingTemplate& T)
{
    T.SetDefaultFontName(QStringLiteral("Times New Roman"));
    // Font sizes are in half-points, so 24 is 12 point.
    T.SetDefaultFontSize(24);
    // Lengths are in twips, 1440 to the inch or about 567 to the centimetre: 11907 is 21 cm and
    // 16834 is 29.7 cm.
    T.SetPaperWidth(11907);
    T.SetPaperHeight(16834);
    // The six margins share one value, so their setters are called through member pointers. 283
    // twips is about 0.5 cm.
    for (auto Set : {&TExportingTemplate::SetTopMargin, &TExportingTemplate::SetBottomMargin,
                     &TExportingTemplate::SetLeftMargin, &TExportingTemplate::SetRightMargin,
                     &TExportingTemplate::SetHeaderMargin, &TExportingTemplate::SetFooterMargin})
        (T.*Set)(283);
    T.SetHeaderText(QString());
    T.SetFooterText(QString());
    T.SetIsForm(false);
    T.SetFormProtection(false);
    T.SetFormShading(false);
    T.SetDefaultLineColour(255);
    T.SetCellPadding(57);
}

// The sheets take their funding and grouping from the bill they are for;
// the document's wanted kinds of work stay as they are.
void SheetVariables(TExportingTemplate& T, TExportingDocument* Doc)
{
    if (!Doc)
        return;
    // A document without an owning TBill keeps the flags the template already has.
    auto* Bill = kr::OwnerCast<TBill>(Doc->FindOwner(u"TBill"));
    if (!Bill)
        return;
    // The grouping goes the other way from the funding: the template's PartsByPhase is handed to
    // the bill's schedules.
    if (auto* Exporting = dynamic_cast<TExportingBill*>(Doc))
        if (TExportingBillSchedules* Sch = Exporting->Schedules())
            Sch->SetPartsByPhase(T.PartsByPhase());
    T.SetISCLS(Bill->HasCLSWork(true));
    T.SetISIP(Bill->HasIPWork(true));
}

// The case file's name is data: escaped once, here.
QString SheetFooter(TExportingDocument* Doc)
{
    // Right-aligned in 6 point (\\fs12 is in half-points). The space after it ends the control
    // word, so the file name cannot run into it. A null document gives an empty name.
    return QStringLiteral("\\qr\\f0\\fs12 ") + TRTFText::Plain(Doc ? Doc->FileNameID() : QString()).Rtf() +
           QStringLiteral("\\par\\par");
}

// Writes a sheet in a section of its own, ended also when writing fails.
template <class F>
void SheetSection(TExportingDocument* Doc, const QString& Footer, F&& Write)
{
    // Nothing is written for a document that is not a TExportingBill, not even an empty section.
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !dynamic_cast<TExportingBill*>(Doc))
        return;
    // The writer's footer only: the template's stored settings stay as
    // they were.
    RTF->SetFooterText(TRTFText::Fragment(Footer));
    // The footer is set just before the section opens, and the page break comes inside the
    // section, ahead of the sheet's own text.
    RTF->StartSection(true);
    // The destructor closes the section when this function is left, whether Write() returns or
    // throws. Later output would otherwise land in a section that is still open.
    struct TEnd
    {
        TkrRTFEngine* RTF;
        ~TEnd() { RTF->EndSection(false); }
    } End{RTF};
    // A back sheet after the bill has the bill's page settings and header.
    RTF->BreakPageBefore();
    Write();
}

// Takes s as finished RTF and keeps its control words, whereas TRTFText::Plain escapes them.
// Evaluated phrases go through here; raw case data must go through Plain.
TRTFText Frag(const QString& s) { return TRTFText::Fragment(s); }

// A cell without borders or with the given ones (0: the writer's width).
void SheetCell(TkrRTFEngine* RTF, int32_t Edge, bool TopBottom, TVerticalAlignment Align, TColor Colour,
               TMergeType Merge = mtNone)
{
    // Only the top and bottom edges can get a rule, which gives the tramlines. The two sides are
    // passed -1, meaning no border.
    const int32_t Rule = TopBottom ? 0 : -1;
    RTF->CellDef(Edge, -1, -1, Rule, Rule, Merge, Align, Colour, -1, kr::columns::White, 100);
}

// Left edge of the front sheet rows in twips, about 1.7 cm. With the right edge at 10090 the text
// is 9126 twips wide, about 16 cm.
constexpr int32_t FrontRowLeft = 964;

} // namespace

// Front sheet

const TkrClassInfo& TFrontSheetTemplate::StaticClass()
{
    // Built on the first call and kept from then on. The pointer to the parent's record forms the
    // chain that describes the class hierarchy at run time.
    static const TkrClassInfo Info{"TFrontSheetTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFrontSheetTemplate::ClassType() const { return StaticClass(); }

TFrontSheetTemplate::TFrontSheetTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                         bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                         const QString& PreviewTemplate, TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetIsForm(false);
    FDocTypes = SheetDocTypes;
}

void TFrontSheetTemplate::DefaultValues()
{
    // The base class goes first, since its defaults would otherwise replace the sheet's page
    // settings.
    TExportingTemplate::DefaultValues();
    SheetDefaults(*this);
    FDocTypes = SheetDocTypes;
    // Cleared last, so a template just reset to its defaults counts as unchanged whatever the
    // calls above did to the flag.
    SetHasChanged(false);
}

void TFrontSheetTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    // The base class runs first, so the flags taken from the bill are the ones that stand.
    TExportingTemplate::SetTemplateVariables(Doc);
    SheetVariables(*this, Doc);
}

QString TFrontSheetTemplate::Footer(TExportingDocument* Doc) const { return SheetFooter(Doc); }

// The base export runs before the sheet's own section is opened. The content comes from
// ExportFrontSheet, which the bundle sheet replaces with its own.
void TFrontSheetTemplate::RTFExport(TExportingDocument* Doc)
{
    TExportingTemplate::RTFExport(Doc);
    SheetSection(Doc, Footer(Doc), [&] { ExportFrontSheet(Doc); });
}

// An empty string is not skipped: in the table layout it still makes a row, and that is how the
// sheets get their blank lines.
void TFrontSheetTemplate::WriteText(const QString& s) { ExportText(Frag(s), false, paLeft, nullptr); }

void TFrontSheetTemplate::ExportSimpleText(const QString& s) { WriteText(s); }

void TFrontSheetTemplate::ExportFrontSheet(TExportingDocument* Doc)
{
    WriteText(QString());
    ExportVATNumber(Doc);
    ExportFundingCertificate(Doc);
    ExportCourtHeading(Doc);
    WriteText(QString());
    // An ordinary paragraph after the rows ends the table. Rows that follow directly on one
    // another are read as one table in RTF.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->EmptyPara();
    // The narrative is written by the bill's own template, which is given this sheet. It is left
    // out when the document is no bill or FBillTemplate is not set.
    if (auto* Bill = dynamic_cast<TExportingBill*>(Doc); Bill && FBillTemplate)
        FBillTemplate->ExportNarrativeRatesEnh(Bill, deNone, this);
}

// The row and its blank line are written even when the phrase is empty, unlike the funding
// certificate below.
void TFrontSheetTemplate::ExportVATNumber(TExportingDocument* Doc)
{
    TkrObjTokenData Data(Doc);
    WriteText(EvaluatePhrase(this, ExportOptions()->BillEP()->FSVatNo(), &Data));
    WriteText(QString());
}

void TFrontSheetTemplate::ExportFundingCertificate(TExportingDocument* Doc)
{
    TkrObjTokenData Data(Doc);
    const QString s = EvaluatePhrase(this, ExportOptions()->BillEP()->FSFundingCert(), &Data);
    // An empty phrase drops the blank line as well, so no gap is left where the certificate would
    // be.
    if (s.isEmpty())
        return;
    WriteText(s);
    WriteText(QString());
}

void TFrontSheetTemplate::ExportHeadingTail(TExportingDocument* Doc)
{
    TkrObjTokenData Data(Doc);
    const QString s = EvaluatePhrase(this, ExportOptions()->BillEP()->FSDescription(), &Data);
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    // The bill decides on tramlines and alignment. A document that is no bill gets tramlines and
    // left alignment.
    ExportText(Frag(s), Bill ? Bill->FrontSheetTramlines() : true, Bill ? Bill->FrontSheetAlignment() : paLeft,
               nullptr);
    WriteText(QString());
}

TExportTemplateKind TFrontSheetTemplate::ExportTemplateKind() const { return etkBill; }

// Front sheet table layout

const TkrClassInfo& TFrontSheetTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TFrontSheetTableTemplate", &TFrontSheetTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFrontSheetTableTemplate::ClassType() const { return StaticClass(); }

// One row with a single cell. The order is the same in all table layouts here: define every cell,
// then give each its contents from left to right, then MakeRow.
void TFrontSheetTableTemplate::ExportText(const TRTFText& s, bool Tramlines, TParagraphAlignment Alignment,
                                          const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    SheetCell(RTF, 10090, Tramlines, vaBottom, DefaultLineColour());
    const TRTFLines Lines = NotesLines(Notes);
    RTF->CellContents(s, pkNone, Alignment, Lines.isEmpty() ? nullptr : &Lines);
    RTF->MakeRow(FrontRowLeft, 0, false, pkNone, -1);
}

void TFrontSheetTableTemplate::ExportCourtText(const QString& s, const QString& s2, bool, const QStringList*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The left text gets 6136 twips (964 to 7100) and the right-aligned second text the remaining
    // 2990.
    for (int32_t Edge : {7100, 10090})
        SheetCell(RTF, Edge, false, vaBottom, DefaultLineColour());
    RTF->CellContents(Frag(s), pkNone, paLeft);
    RTF->CellContents(Frag(s2), pkNone, paRight);
    RTF->MakeRow(FrontRowLeft, 0, false, pkNone, -1);
}

void TFrontSheetTableTemplate::ExportRatesText(const TRTFText& s, const TRTFText& s2, const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Splits the row at 5000, which gives cells of 4036 and 5090 twips.
    for (int32_t Edge : {5000, 10090})
        SheetCell(RTF, Edge, false, vaBottom, DefaultLineColour());
    const TRTFLines Lines = NotesLines(Notes);
    RTF->CellContents(s, pkNone, paLeft, Lines.isEmpty() ? nullptr : &Lines);
    RTF->CellContents(s2, pkNone, paLeft, Lines.isEmpty() ? nullptr : &Lines);
    RTF->MakeRow(FrontRowLeft, 0, false, pkNone, -1);
}

void TFrontSheetTableTemplate::ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                                   const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Cells of 1286, 5590 and 2250 twips. The notes go with the last, right-aligned one.
    for (int32_t Edge : {2250, 7840, 10090})
        SheetCell(RTF, Edge, false, vaBottom, DefaultLineColour());
    const TRTFLines Lines = NotesLines(Notes);
    RTF->CellContents(Frag(s), pkNone, paLeft);
    RTF->CellContents(Frag(s2), pkNone, paLeft);
    RTF->CellContents(Frag(s3), pkNone, paRight, Lines.isEmpty() ? nullptr : &Lines);
    RTF->MakeRow(FrontRowLeft, 0, false, pkNone, -1);
}

// Bundle sheet

const TkrClassInfo& TBundleSheetTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBundleSheetTableTemplate", &TFrontSheetTableTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBundleSheetTableTemplate::ClassType() const { return StaticClass(); }

// Replaces the whole sequence of the front sheet: no VAT number, funding certificate or narrative
// is written here. The writer is fetched first because some rows are drawn directly and not
// through ExportText.
void TBundleSheetTableTemplate::ExportFrontSheet(TExportingDocument* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    TkrObjTokenData Data(Doc);
    WriteText(QString());
    WriteText(EvaluatePhrase(this, P->FSBundleDraftsmanName(), &Data));
    WriteText(EvaluatePhrase(this, P->FSBundleDraftsmanDescription(), &Data));
    WriteText(QString());
    ExportCourtLines(Doc);
    ExportMatterOf(Doc);
    ExportBetweenParties(Doc);
    WriteText(QString());
    // The description has tramlines and is centred whatever the bill's front sheet settings say.
    SheetCell(RTF, 10090, true, vaBottom, DefaultLineColour());
    RTF->CellContents(Frag(EvaluatePhrase(this, P->FSBundleDescription(), &Data)), pkNone, paCentre);
    RTF->MakeRow(FrontRowLeft, 0, false, pkNone, -1);
    // The empty left cell pushes the solicitor's details into the right part of the page, from
    // 6000 to 10090.
    for (int32_t Edge : {6000, 10090})
        SheetCell(RTF, Edge, false, vaBottom, DefaultLineColour());
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    // The six \\par move the details down inside their cell. The space after the last one ends the
    // control word, so the first letters of the phrase are not read as part of it.
    RTF->CellContents(Frag(QStringLiteral("\\par\\par\\par\\par\\par\\par ") +
                           EvaluatePhrase(this, P->FSSolicitorDetails(), &Data)),
                      pkNone, paLeft);
    RTF->MakeRow(FrontRowLeft, 0, false, pkNone, -1);
    RTF->EmptyPara();
}

// Back sheet

const TkrClassInfo& TBackSheetTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBackSheetTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBackSheetTemplate::ClassType() const { return StaticClass(); }
TExportTemplateKind TBackSheetTemplate::ExportTemplateKind() const { return etkBill; }

TBackSheetTemplate::TBackSheetTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                       bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                       const QString& PreviewTemplate, TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetIsForm(false);
    FDocTypes = SheetDocTypes;
}

void TBackSheetTemplate::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    SheetDefaults(*this);
    FDocTypes = SheetDocTypes;
    SetHasChanged(false);
}

void TBackSheetTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    SheetVariables(*this, Doc);
}

QString TBackSheetTemplate::Footer(TExportingDocument* Doc) const { return SheetFooter(Doc); }

void TBackSheetTemplate::RTFExport(TExportingDocument* Doc)
{
    TExportingTemplate::RTFExport(Doc);
    // The flag outlives an export. Left set from an earlier one, it would make the first row with
    // an empty left cell continue a merge that never began.
    FMergeStarted = false;
    SheetSection(Doc, Footer(Doc), [&] { ExportBackSheet(Doc); });
}

// Lays the page out in two columns: certificates on the left, case details on the right. Only the
// first row passes text for the left column; the later ones pass an empty string, which the table
// layout reads as "continue the certificates cell".
void TBackSheetTemplate::ExportBackSheet(TExportingDocument* Doc)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    TkrObjTokenData Data(Doc);
    const auto E = [&](const TExportPhrase* Phrase) { return EvaluatePhrase(this, Phrase, &Data); };
    ExportText(CertificatesText(Doc), E(P->FSVatNo()), vaTop, vaBottom, paLeft, paLeft, false, nullptr);
    EmptyRow();
    ExportText(QString(), E(P->FSCaseNo()), vaBottom, vaBottom, paLeft, paLeft, false, nullptr);
    EmptyRow();
    ExportText(QString(), E(P->FSCourt()), vaBottom, vaBottom, paLeft, paLeft, false, nullptr);
    EmptyRow();
    // The matter line is optional, and its spacer row goes with it.
    if (const QString s = E(P->FSMatterOf()); !s.isEmpty()) {
        ExportText(QString(), s, vaBottom, vaBottom, paLeft, paLeft, false, nullptr);
        EmptyRow();
    }
    const int Count = Doc ? Doc->CasePartyCount() : 0;
    // Each party takes two rows, its name with status and a spacer, and each but the last adds a
    // conjunction and another spacer. Three parties so make 3 * 2 + 2 * 2 = 10 rows.
    for (int i = 0; i < Count; ++i) {
        // Phrases in this loop are evaluated against the party and not the document. The
        // conjunction uses the party that stands before it.
        TkrObjTokenData PartyData(Doc->CasePartyLine(i));
        ExportCaseParty(EvaluatePhrase(this, P->FSCasePartyName(), &PartyData),
                        EvaluatePhrase(this, P->FSCasePartyStatus(), &PartyData), paLeft, paRight);
        ExportCaseParty(QString(), QString(), paLeft, paLeft);
        if (i + 1 < Count) {
            ExportCaseParty(EvaluatePhrase(this, P->FSCasePartyConjunction(), &PartyData), QString(), paLeft,
                            paLeft);
            ExportCaseParty(QString(), QString(), paLeft, paLeft);
        }
    }
    for (int i = 0; i < 3; ++i)
        EmptyRow();
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    // Without a bill the description is left-aligned and has no tramlines, while the front sheet
    // draws them in that case.
    ExportText(QString(), E(P->FSBriefDescription()), vaBottom, vaBottom, paLeft,
               Bill ? Bill->FrontSheetAlignment() : paLeft, Bill ? Bill->FrontSheetTramlines() : false, nullptr);
    for (int i = 0; i < 3; ++i)
        EmptyRow();
    ExportText(QString(), E(P->FSSolicitorDetails()), vaBottom, vaBottom, paLeft, paLeft, false, nullptr);
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->EmptyPara();
}

// Builds the left column from the preset certificate group that the bill names. An empty result,
// for no bill or no matching group, also means that the table layout starts no merge.
QString TBackSheetTemplate::CertificatesText(TExportingDocument* Doc)
{
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    if (!Bill)
        return QString();
    const TCertificateGroup* Group = nullptr;
    const auto& Groups = kr::CurrentPresets().CertificateGroups();
    // Descriptions are compared without regard to case, and the loop stops at the first match.
    for (int i = 0; i < Groups.Count() && !Group; ++i)
        if (Groups.Items(i)->Description().toUpper() == Bill->CertificateGroup().toUpper())
            Group = Groups.Items(i);
    if (!Group)
        return QString();
    const TBillExportOptions* P = ExportOptions()->BillEP();
    TkrObjTokenData Data(Doc);
    const auto E = [&](const TExportPhrase* Phrase) { return EvaluatePhrase(this, Phrase, &Data); };
    const QString Break = QStringLiteral("\r\n");
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Builds one block, for the certificates before or after assessment: heading, opening words,
    // the matching certificates, then the signature lines. Empty headings, opening words and
    // certificates are left out together with their line breaks.
    const auto Part = [&](bool Post) {
        QString Out;
        if (const QString h = E(Post ? P->FSCertificatePAHeading() : P->FSCertificateHeading()); !h.isEmpty())
            Out += h + Break + Break;
        if (const QString c = E(P->FSCertificateCertify()); !c.isEmpty())
            Out += c + Break;
        bool Written = false;
        const auto& List = Group->CertList();
        for (int i = 0; i < List.Count(); ++i) {
            const TCertificateGrouping* Item = List.Items(i);
            // Each certificate belongs to exactly one of the two blocks.
            if (Item->PostAssessment() != Post)
                continue;
            // The conjunction needs a certificate already written in this block, so a block never
            // opens with it, even when its first entry is joined by cjOr.
            if (Written && Item->Join() == cjOr)
                Out += E(P->FSCertificateConjunction()) + Break;
            else
                Out += Break;
            Written = true;
            // The name uses the index in the whole list and not in the block, so names stay unique
            // over both blocks: entries 0 and 2 before assessment and 1 after it give Checkbox0,
            // Checkbox2 and Checkbox1.
            if (Item->CheckBox() && RTF)
                Out += RTF->Checkbox(QStringLiteral("Checkbox") + QString::number(i), false).Rtf() +
                       QStringLiteral("  ");
            // The certificate phrase is evaluated against this entry. The cast is needed because
            // the token data is built from a non-const pointer.
            TkrObjTokenData ItemData(const_cast<TCertificateGrouping*>(Item));
            if (const QString t = EvaluatePhrase(this, P->FSCertificate(), &ItemData); !t.isEmpty())
                Out += t + Break;
        }
        // The signature lines and their breaks are written without a test for emptiness, which
        // keeps room to sign.
        Out += E(P->FSCertificateSignature()) + Break + Break;
        Out += E(P->FSCertificateSignatureName()) + Break + Break;
        Out += E(P->FSCertificateSignatory());
        return Out;
    };
    QString Out;
    const bool Pre = Group->HasCertificates(csPre);
    const bool PostToo = Group->HasCertificates(csPost);
    if (Pre) {
        Out += Part(false);
        // The gap is wanted only between two blocks, not after a single one.
        if (PostToo)
            Out += Break + Break;
    }
    if (PostToo)
        Out += Part(true);
    return Out;
}

// Back sheet table layouts

const TkrClassInfo& TBackSheetTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBackSheetTableTemplate", &TBackSheetTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBackSheetTableTemplate::ClassType() const { return StaticClass(); }

// Draws a row of left text, a gutter (5000 to 5584, about 1 cm) and right text. The left cells of
// successive rows are merged downwards, so a long certificate text runs beside all the case
// details instead of stretching the first row.
void TBackSheetTableTemplate::ExportText(const QString& s, const QString& s2, TVerticalAlignment LeftAlign,
                                         TVerticalAlignment RightAlign, TParagraphAlignment LeftPAlign,
                                         TParagraphAlignment RightPAlign, bool Tramlines, const QStringList*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    TMergeType Merge = mtNone;
    // Text on the left opens a merge, and an empty left cell continues the one that is open. The
    // certificates row gets mtFirst and the rows below it mtMerge; with no certificates every row
    // stays mtNone.
    if (!s.isEmpty()) {
        Merge = mtFirst;
        FMergeStarted = true;
    } else if (FMergeStarted) {
        Merge = mtMerge;
    }
    SheetCell(RTF, 5000, false, LeftAlign, DefaultLineColour(), Merge);
    SheetCell(RTF, 5584, false, vaTop, DefaultLineColour());
    SheetCell(RTF, 11160, Tramlines, RightAlign, DefaultLineColour());
    // The braces limit the 9 point size to this text. An empty string is passed on as it is,
    // without an empty group.
    RTF->CellContents(Frag(s.isEmpty() ? s : QStringLiteral("{\\fs18 ") + s + QStringLiteral("}")), pkNone,
                      LeftPAlign);
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(Frag(s2), pkNone, RightPAlign);
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

void TBackSheetTableTemplate::ExportCaseParty(const QString& s, const QString& s2, TParagraphAlignment LeftPAlign,
                                              TParagraphAlignment RightPAlign)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The left cell has the same edge as in ExportText and carries on its merge; any other value
    // here would break the certificates cell in two. This method never starts a merge itself.
    SheetCell(RTF, 5000, false, vaBottom, DefaultLineColour(), FMergeStarted ? mtMerge : mtNone);
    SheetCell(RTF, 5584, false, vaTop, DefaultLineColour());
    // The right column is split for the name and the status: 3600 twips up to 9184 and 1976 up to
    // 11160.
    SheetCell(RTF, 9184, false, vaBottom, DefaultLineColour());
    SheetCell(RTF, 11160, false, vaBottom, DefaultLineColour());
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(Frag(s), pkNone, LeftPAlign);
    RTF->CellContents(Frag(s2), pkNone, RightPAlign);
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

void TBackSheetTableTemplate::EmptyRow()
{
    // Goes through ExportText so that a spacer also continues the merged left column.
    ExportText(QString(), QString(), vaBottom, vaBottom, paLeft, paLeft, false, nullptr);
}

const TkrClassInfo& TBackSheetWideTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBackSheetWideTableTemplate", &TBackSheetTableTemplate::StaticClass(),
                                   nullptr};
    return Info;
}
const TkrClassInfo& TBackSheetWideTableTemplate::ClassType() const { return StaticClass(); }

// Puts the left text on a page of its own, in one wide row, and starts a new page before the right
// column. Rows with an empty left text make no page break. FMergeStarted is never set here, so the
// inherited party rows are not merged either.
void TBackSheetWideTableTemplate::ExportText(const QString& s, const QString& s2, TVerticalAlignment LeftAlign,
                                             TVerticalAlignment RightAlign, TParagraphAlignment,
                                             TParagraphAlignment RightPAlign, bool Tramlines, const QStringList*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    if (!s.isEmpty()) {
        // From 480 to 10570 the certificates get 10090 twips, about twice the 5000 of the
        // two-column layout. They keep the document's font size.
        SheetCell(RTF, 10570, false, vaTop, DefaultLineColour());
        RTF->CellContents(Frag(s), pkNone, paLeft);
        RTF->MakeRow(480, 0, false, pkNone, -1);
        RTF->NewPage();
    }
    // No merge here: the certificates stand on their own page.
    SheetCell(RTF, 5000, false, LeftAlign, DefaultLineColour());
    SheetCell(RTF, 5584, false, vaTop, DefaultLineColour());
    SheetCell(RTF, 11160, Tramlines, RightAlign, DefaultLineColour());
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(Frag(s2), pkNone, RightPAlign);
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

const TkrClassInfo& TSchTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TSchTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSchTemplate::ClassType() const { return StaticClass(); }

void TSchTemplate::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    // With no stored host name the schedule layouts also report an empty HostBill().
    FHostBillTemplate.clear();
}

namespace {

// The page of every schedule: A4 portrait, Times New Roman 12 point, no
// header or footer text, red lines, not a form.
void ScheduleDefaults(TExportingTemplate& T, int32_t TopMargin)
{
    T.SetDefaultFontName(QStringLiteral("Times New Roman"));
    T.SetDefaultFontSize(24);
    T.SetPaperWidth(11907);
    T.SetPaperHeight(16834);
    // The top margin is the one measure that differs between schedules: 1000 twips for fee
    // earners, 283 for documents.
    T.SetTopMargin(TopMargin);
    T.SetBottomMargin(283);
    T.SetLeftMargin(283);
    T.SetRightMargin(283);
    T.SetHeaderMargin(283);
    T.SetFooterMargin(283);
    T.SetHeaderText(QString());
    T.SetFooterText(QString());
    T.SetIsForm(false);
    T.SetFormProtection(false);
    T.SetFormShading(false);
    T.SetDefaultLineColour(255);
    T.SetCellPadding(57);
}

// Shared by both kinds of schedule, so they can be used with bills and front sheets as well as
// schedules.
constexpr TExportDocumentsSet ScheduleDocTypes =
    ExportDocumentBit(edBill) | ExportDocumentBit(edFrontSheet) | ExportDocumentBit(edSchedule);

// The funding flags of a schedule follow the bill it is written for.
void ScheduleFunding(TExportingTemplate& T, TExportingDocument* Doc)
{
    if (!Doc)
        return;
    auto* Bill = kr::OwnerCast<TBill>(Doc->FindOwner(u"TBill"));
    if (!Bill)
        return;
    T.SetISCLS(Bill->HasCLSWork(true));
    T.SetISIP(Bill->HasIPWork(true));
    // Both kinds of work are requested, whichever of them the bill has. The sheets leave these two
    // settings alone. Without a document or an owning bill nothing changes.
    Doc->SetWantCLS(true);
    Doc->SetWantIP(true);
}

} // namespace

const TkrClassInfo& TFEScheduleTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TFEScheduleTemplate", &TSchTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFEScheduleTemplate::ClassType() const { return StaticClass(); }
TExportTemplateKind TFEScheduleTemplate::ExportTemplateKind() const { return etkBill; }

TFEScheduleTemplate::TFEScheduleTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                         bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                         const QString& PreviewTemplate, TGridObject* aParent)
    : TSchTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // The fee earner table is complete in itself, while the documents schedule sets this flag to
    // true.
    FNeedsHostBill = false;
    FDocTypes = ScheduleDocTypes;
}

void TFEScheduleTemplate::DefaultValues()
{
    TSchTemplate::DefaultValues();
    // About 1.8 cm at the top.
    ScheduleDefaults(*this, 1000);
    FDocTypes = ScheduleDocTypes;
    SetHasChanged(false);
}

void TFEScheduleTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TSchTemplate::SetTemplateVariables(Doc);
    ScheduleFunding(*this, Doc);
}

void TFEScheduleTemplate::RTFExport(TExportingDocument* Doc)
{
    TSchTemplate::RTFExport(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The section is opened before the checks, so every return below still passes through the
    // guard that closes it.
    RTF->StartSection(true);
    // The section ends whatever happens; one that got no text is dropped.
    struct TEnd
    {
        TkrRTFEngine* RTF;
        ~TEnd() { RTF->EndSection(false); }
    } End{RTF};
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    // The table is written only when the bill asks for fee earner information in a schedule.
    if (!Bill || !Bill->FeeEarnerInfoInSchedule())
        return;
    RTF->Para(TRTFText::Fragment(QStringLiteral("{\\fs28\\b Schedule of Fee Earners}")), pkNone, paCentre);
    RTF->EmptyPara();
    // Writes one row of four cells, 2700, 1000, 2900 and 4190 twips wide from a left edge of 300.
    // The zeros ask for borders of the writer's width on all sides, and colour 0 makes them black
    // instead of the template's line colour.
    const auto Row = [RTF](const TRTFText& a, const TRTFText& b, const TRTFText& c, const TRTFText& d) {
        for (int32_t Edge : {3000, 4000, 6900, 11090})
            RTF->CellDef(Edge, 0, 0, 0, 0, mtNone, vaTop, 0, -1, kr::columns::White, 100);
        for (const TRTFText* s : {&a, &b, &c, &d})
            RTF->CellContents(*s, pkNone, paLeft);
        RTF->MakeRow(300, 0, false, pkNone, -1);
    };
    // Only for the fixed headings, which contain RTF control words.
    const auto F = [](const char* s) { return TRTFText::Fragment(QString::fromLatin1(s)); };
    Row(F("{\\b Fee Earner}"), F("{\\b Initials}"), F("{\\b Category}"), F("{\\b Further Info}"));
    // The entries are case data: escaped once, here.
    if (TExportingList* Info = Bill->FeeEarnerInfo())
        for (int i = 0; i < Info->Count(); ++i)
            if (auto* E = dynamic_cast<TExportingSchItem*>(Info->ItemAt(i)))
                Row(TRTFText::Plain(E->FeeEarnerName()), TRTFText::Plain(E->Initials()),
                    TRTFText::Plain(E->CategoryName()), TRTFText::Plain(E->LTMStatus()));
    // The group for 8 point text is opened in one fragment and closed in another, so that only the
    // name between them is escaped.
    RTF->Para(TRTFText::Fragment(QStringLiteral("\\par\\par\\par {\\fs16 ")) + TRTFText::Plain(kr::AppID()) +
                  TRTFText::Fragment(QStringLiteral("}")),
              pkNone, paLeft);
}

// Documents schedule

const TkrClassInfo& TScheduleTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TScheduleTemplate", &TSchTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TScheduleTemplate::ClassType() const { return StaticClass(); }

TScheduleTemplate::TScheduleTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                     bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                     const QString& PreviewTemplate, TGridObject* aParent)
    : TSchTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // Lines of this schedule are written for a bill, whose template the layouts name in
    // HostBill().
    FNeedsHostBill = true;
    FDocTypes = ScheduleDocTypes;
}
TExportTemplateKind TScheduleTemplate::ExportTemplateKind() const { return etkBill; }

// Copies the column positions and the texts of the current row. The cast accepts any
// TScheduleTemplate, so positions carry over between the table and the traditional layout; other
// sources get only what the base class copies.
void TScheduleTemplate::Assign(const TGridItem* Source)
{
    TSchTemplate::Assign(Source);
    const auto* Other = dynamic_cast<const TScheduleTemplate*>(Source);
    if (!Other || Other == this)
        return;
    FDate = Other->FDate;
    FDesc = Other->FDesc;
    FTime = Other->FTime;
    FDateCol = Other->FDateCol;
    FDescCol = Other->FDescCol;
    FTimeCol = Other->FTimeCol;
    FIndentCol = Other->FIndentCol;
}

void TScheduleTemplate::DefaultValues()
{
    TSchTemplate::DefaultValues();
    ScheduleDefaults(*this, 283);
    FDocTypes = ScheduleDocTypes;
    // Right edges of the columns in twips, counted from the left and not widths: 500, 2267, 8500
    // and 10000 give columns of 500, 1767, 6233 and 1500.
    FIndentCol = 500;
    FDateCol = 2267;
    FDescCol = 8500;
    FTimeCol = 10000;
    SetHasChanged(false);
}

void TScheduleTemplate::SaveSettingsToNode(TXmlNode Node)
{
    TSchTemplate::SaveSettingsToNode(Node);
    kr::WriteOptionInt(Node, "DateCol", FDateCol);
    kr::WriteOptionInt(Node, "IndentCol", FIndentCol);
    kr::WriteOptionInt(Node, "DescCol", FDescCol);
    kr::WriteOptionInt(Node, "TimeCol", FTimeCol);
}

// The option names must match those in SaveSettingsToNode, or a saved position would not be found
// again.
void TScheduleTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TSchTemplate::LoadSettingsFromNode(Node);
    kr::ReadOptionInt(Node, "DateCol", FDateCol);
    kr::ReadOptionInt(Node, "IndentCol", FIndentCol);
    kr::ReadOptionInt(Node, "DescCol", FDescCol);
    kr::ReadOptionInt(Node, "TimeCol", FTimeCol);
}

void TScheduleTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TSchTemplate::SetTemplateVariables(Doc);
    ScheduleFunding(*this, Doc);
}

// Lists the positions as "name=value" in centimetres. The order must stay that of Fields in
// SaveColumnValue, which knows a column by its index only.
void TScheduleTemplate::ColumnValues(QStringList& List)
{
    List.clear();
    List << QStringLiteral("Indent=") + kr::columns::CentimetresText(FIndentCol)
         << QStringLiteral("Date=") + kr::columns::CentimetresText(FDateCol)
         << QStringLiteral("Description=") + kr::columns::CentimetresText(FDescCol)
         << QStringLiteral("Time=") + kr::columns::CentimetresText(FTimeCol);
}

void TScheduleTemplate::SaveColumnValue(int Index, const QString&, const QString& Value)
{
    int32_t* Fields[] = {&FIndentCol, &FDateCol, &FDescCol, &FTimeCol};
    if (Index < 0 || Index >= 4)
        return;
    int32_t Twips = 0;
    // Text that cannot be parsed, or that gives the position already held, returns before the
    // template is marked as changed.
    if (!kr::columns::ParseTypedPosition(Value, Twips) || Twips == *Fields[Index])
        return;
    *Fields[Index] = Twips;
    SetHasChanged(true);
}

// The phrase's result is taken as finished RTF. Without an object the phrase is evaluated with no
// token data.
TRTFText TScheduleTemplate::Evaluate(const TExportPhrase* Phrase, TkrObj* Obj)
{
    TkrObjTokenData Data(Obj);
    return TRTFText::Fragment(EvaluatePhrase(this, Phrase, Obj ? &Data : nullptr));
}

void TScheduleTemplate::ExportBlankLine() { ExportRow(TRTFText(), TRTFText(), TRTFText(), nullptr); }

// Only fills FDesc; the layouts call this first and then draw it. For an item in the pre-budget
// part of a phase the text is the heading phrase, a new paragraph, the phase name and "
// (pre-budget)".
void TScheduleTemplate::ExportHeading(TExportingSchItem* Ob)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    FDesc = Evaluate(P->ScheduleHEading(), Ob);
    if (!Ob)
        return;
    auto* Phase = kr::OwnerCast<TExportingBillPhase>(Ob->FindOwner(u"TExportingBillPhase"));
    auto* Part = kr::OwnerCast<TExportingBillPart>(Ob->FindOwner(u"TExportingBillPart"));
    // An item outside a phase or a part keeps the plain heading phrase.
    if (!Phase || !Part)
        return;
    FDesc = FDesc + TRTFText::Fragment(QStringLiteral(" \\par "));
    // The phase description is data and gets escaped, while the name for unassigned work (PhaseID
    // 0) is a phrase and does not.
    FDesc = FDesc + (Phase->PhaseID() != 0 ? TRTFText::Plain(Phase->Description())
                                           : Evaluate(P->PhaseUnassignedName(), Phase));
    if (Part == Phase->IncurredPart())
        FDesc = FDesc + TRTFText::Fragment(QStringLiteral(" (pre-budget)"));
}

// Fills FDate, FDesc and FTime for one line and hands them to ExportRow of the layout. Enhancement
// lines have no date and take their description from the phrase for their type.
void TScheduleTemplate::ExportItem(TExportingBill*, TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    auto* Line = dynamic_cast<TExportingBillSchItem*>(Ob);
    const TEnhSummaryType Enh = Line ? Line->EnhType() : estNone;
    // Cleared first, so that a type without a phrase does not show the description of the line
    // before.
    FDesc = TRTFText();
    FDate = Enh != estNone ? TRTFText() : Evaluate(P->ScheduleDate(), Ob);
    const TExportPhrase* Desc = nullptr;
    switch (Enh) {
    case estNone:
        Desc = Ob && kr::IsPartyWorkType(Ob->DataType()) ? P->PWScheduleDesc() : P->ScheduleDesc();
        break;
    case estCumulative: Desc = P->EnhCumulative(); break;
    case estBill: Desc = P->EnhBill(); break;
    case estPart: Desc = P->EnhPart(); break;
    case estCategory: Desc = P->EnhCategory(); break;
    case estFeeEarner: Desc = P->EnhFeeEarner(); break;
    case estParty: Desc = P->EnhParty(); break;
    case estPeriodic: Desc = P->EnhPeriodic(); break;
    case estSpecific: Desc = P->EnhSpecific(); break;
    }
    if (Desc)
        FDesc = Evaluate(Desc, Ob);
    // With amounts the last column holds the money, so the time moves to the end of the
    // description: a line "Letter" of 0:30 reads "Letter: 0:30" beside its amount.
    if (Amounts) {
        FTime = Evaluate(P->ScheduleAmount(), Ob);
        FDesc = FDesc + TRTFText::Fragment(QStringLiteral(": ")) + Evaluate(P->ScheduleTime(), Ob);
    } else {
        FTime = Evaluate(P->ScheduleTime(), Ob);
    }
    // The blank row is written with empty texts of its own, so the fields filled above are still
    // intact for the row after it.
    if (BlankLineBefore)
        ExportBlankLine();
    ExportRow(FDate, FDesc, FTime, Ob ? &Ob->Notes() : nullptr);
}

void TScheduleTemplate::ExportSummaryItem(TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // The closing brace ends the bold, so it cannot spread to the text that follows.
    const auto B = [](const TRTFText& s) {
        return TRTFText::Fragment(QStringLiteral("{\\b ")) + s + TRTFText::Fragment(QStringLiteral("}"));
    };
    FDesc = B(Evaluate(P->ScheduleSummary(), Ob));
    FDate = TRTFText();
    FTime = B(Evaluate(Amounts ? P->ScheduleAmount() : P->ScheduleTime(), Ob));
    if (BlankLineBefore)
        ExportBlankLine();
    ExportRow(TRTFText(), FDesc, FTime, Ob ? &Ob->Notes() : nullptr);
}

namespace {
// Other also serves when neither flag is set, so a schedule without funding flags gets the IP
// bill's name.
QString DefaultHost(const TExportingTemplate& T, const char* Both, const char* CLS, const char* Other)
{
    if (T.ISCLS() && T.ISIP())
        return QString::fromLatin1(Both);
    return QString::fromLatin1(T.ISCLS() ? CLS : Other);
}
} // namespace

// Table layout

const TkrClassInfo& TScheduleTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TScheduleTableTemplate", &TScheduleTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TScheduleTableTemplate::ClassType() const { return StaticClass(); }

QString TScheduleTableTemplate::HostBill() const
{
    // The stored name only tells whether a host is wanted; which one follows from the funding
    // flags. With any name stored and only ISCLS set the answer is "3 Column LA Bill". It can
    // therefore change once SetTemplateVariables has run.
    if (TSchTemplate::HostBill().isEmpty())
        return QString();
    return DefaultHost(*this, "6 Column IP-LA Bill", "3 Column LA Bill", "3 Column IP Bill");
}

void TScheduleTableTemplate::ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                                       const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The time sits at the bottom of its cell, level with the last line of a description that
    // wraps.
    const TVerticalAlignment Align[] = {vaTop, vaTop, vaTop, vaBottom};
    const int32_t Edges[] = {FIndentCol, FDateCol, FDescCol, FTimeCol};
    for (int i = 0; i < 4; ++i)
        RTF->CellDef(Edges[i], -1, -1, -1, -1, mtNone, Align[i], DefaultLineColour(), -1, kr::columns::White, 100);
    const TRTFLines Lines = NotesLines(Notes);
    // The first cell is the indent and stays empty; its width alone moves the date to the right.
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(Date, pkNone, paLeft);
    RTF->CellContents(Desc, pkNone, paLeft, Lines.isEmpty() ? nullptr : &Lines);
    RTF->CellContents(Time, pkNone, paRight);
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

void TScheduleTableTemplate::ExportHeading(TExportingSchItem* Ob)
{
    // Must come first, because it puts the text to draw into FDesc.
    TScheduleTemplate::ExportHeading(Ob);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The second pass draws an empty row under the heading. Both rows have one wide cell from the
    // indent to the time edge, so a long heading is not held to the description column.
    for (const TRTFText& s : {FDesc, TRTFText()}) {
        for (int32_t Edge : {FIndentCol, FTimeCol})
            RTF->CellDef(Edge, -1, -1, -1, -1, mtNone, vaTop, DefaultLineColour(), -1, kr::columns::White, 100);
        RTF->CellContents(TRTFText(), pkNone, paLeft);
        RTF->CellContents(s, pkNone, paLeft);
        RTF->MakeRow(0, 0, false, pkNone, -1);
    }
}

// Traditional layout

const TkrClassInfo& TScheduleTradTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TScheduleTradTemplate", &TScheduleTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TScheduleTradTemplate::ClassType() const { return StaticClass(); }

namespace {
// Ties a setting's option name and its token to the field that holds it. Copying, saving, loading
// and token lookup all loop over this table, so a new field needs an entry here and a value in
// DefaultValues.
struct TTradField
{
    const char* Key;
    const char* Token;
    int32_t TScheduleTradTemplate::* Field;
};
constexpr TTradField TradFields[] = {
    {"TextLeft", "TEXTLEFT", &TScheduleTradTemplate::TextLeft},
    {"TextRight", "TEXTRIGHT", &TScheduleTradTemplate::TextRight},
    {"TextIndent", "TEXTINDENT", &TScheduleTradTemplate::TextIndent},
    {"TimeRight", "TIMERIGHT", &TScheduleTradTemplate::TimeRight},
};
// ApplyStyles defines the style under this name and the rows refer to it, so both have to use the
// same constant.
const QString ScheduleStyle = QStringLiteral("Schedule");
} // namespace

void TScheduleTradTemplate::Assign(const TGridItem* Source)
{
    TScheduleTemplate::Assign(Source);
    const auto* Other = dynamic_cast<const TScheduleTradTemplate*>(Source);
    if (!Other || Other == this)
        return;
    for (const TTradField& F : TradFields)
        this->*F.Field = Other->*F.Field;
}

void TScheduleTradTemplate::DefaultValues()
{
    TScheduleTemplate::DefaultValues();
    SetIsTraditionalTemplate(true);
    // A hanging indent: the first line starts at 2270 - 1700 = 570 twips, where the date stands,
    // and wrapped lines start at 2270 under the description.
    TextLeft = 2270;
    TextRight = 2270;
    TextIndent = -1700;
    // Right-aligned tab for the time. With this template's own margins the text area is 11341
    // wide, so a right indent of 2270 ends the lines at 9071 and the time at 10200 stands clear of
    // them.
    TimeRight = 10200;
    SetHasChanged(false);
}

void TScheduleTradTemplate::SaveSettingsToNode(TXmlNode Node)
{
    TScheduleTemplate::SaveSettingsToNode(Node);
    for (const TTradField& F : TradFields)
        kr::WriteOptionInt(Node, F.Key, this->*F.Field);
}

void TScheduleTradTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TScheduleTemplate::LoadSettingsFromNode(Node);
    for (const TTradField& F : TradFields)
        kr::ReadOptionInt(Node, F.Key, this->*F.Field);
}

TDataAnswer TScheduleTradTemplate::TranslateDataObj(const QString& Field, const QString& Format)
{
    // Tokens are compared exactly, in upper case, and answered in twips. Other fields go to the
    // base class.
    for (const TTradField& F : TradFields)
        if (Field == QLatin1StringView(F.Token))
            return TDataAnswer::Plain(QString::number(this->*F.Field));
    return TScheduleTemplate::TranslateDataObj(Field, Format);
}

// Has to run before the first row is written, since rows and headings name this style.
void TScheduleTradTemplate::ApplyStyles()
{
    TScheduleTemplate::ApplyStyles();
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->AddStyle(ScheduleStyle, TTabPosArray{TimeRight}, TTabAlignmentArray{taRight}, pkTogether, paLeft,
                      TextIndent, TextLeft, TextRight);
}

QString TScheduleTradTemplate::HostBill() const
{
    if (TSchTemplate::HostBill().isEmpty())
        return QString();
    return DefaultHost(*this, "6 Column IP-LA Traditional Bill", "3 Column LA Traditional Bill",
                       "3 Column IP Traditional Bill");
}

// One paragraph instead of a table row: the first tab leads from the date to the hanging indent,
// the second to the right-aligned stop for the time.
void TScheduleTradTemplate::ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                                      const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TRTFText Tab = TRTFText::Fragment(QStringLiteral("\\tab "));
    const TRTFLines Lines = NotesLines(Notes);
    RTF->Para(Date + Tab + Desc + Tab + Time, ScheduleStyle, Lines.isEmpty() ? nullptr : &Lines);
}

void TScheduleTradTemplate::ExportHeading(TExportingSchItem* Ob)
{
    TScheduleTemplate::ExportHeading(Ob);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The leading tab skips the date position, so the heading lines up with the descriptions.
    RTF->Para(TRTFText::Fragment(QStringLiteral("\\tab ")) + FDesc, ScheduleStyle);
    RTF->EmptyPara();
}

// Maps class names to factories, so templates can be created from a name. The front sheet, back
// sheet and documents schedule base classes are absent: they leave the drawing of rows to the
// layouts listed here.
void kr::RegisterScheduleTemplateClasses()
{
    kr::RegisterTemplateClass(QStringLiteral("TFrontSheetTableTemplate"), &kr::MakeTemplate<TFrontSheetTableTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TBackSheetTableTemplate"), &kr::MakeTemplate<TBackSheetTableTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TBackSheetWideTableTemplate"),
                              &kr::MakeTemplate<TBackSheetWideTableTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TBundleSheetTableTemplate"),
                              &kr::MakeTemplate<TBundleSheetTableTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TScheduleTableTemplate"), &kr::MakeTemplate<TScheduleTableTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TScheduleTradTemplate"), &kr::MakeTemplate<TScheduleTradTemplate>);
    // The key differs from the class's own name: a template asked for as TFEScheduleTableTemplate
    // is a TFEScheduleTemplate.
    kr::RegisterTemplateClass(QStringLiteral("TFEScheduleTableTemplate"), &kr::MakeTemplate<TFEScheduleTemplate>);
}
