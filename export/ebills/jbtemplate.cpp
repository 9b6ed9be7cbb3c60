/*
 * Drives the electronic bill through its three outputs: the workbook, the print version and the
 * XML bill. XLSExport fills the workbook either through the filler or through the spreadsheet
 * writer, and holds a flag that keeps RTFExport from printing during its inherited step.
 * BuildEBill writes the XML tree section by section, then reads its parts back and compares them
 * with what the bill claims. The outcome waits in FCannotState until SaveToFile asks about it,
 * validates the bytes and replaces the file. The page, header and switch settings are free
 * functions that work on the base template type.
 */
#include "export/ebills/jbtemplate.h"

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/filesystem.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/tokens.h"
#include "core/framework/transfer.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/altshading.h"
#include "export/model/exportdate.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxstyles.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// One hook for the whole program, not one for each template; null means none is installed.
TJBTemplate::TBeforeSaveHook BeforeSaveHook = nullptr;

// Blanks and control characters off both ends.
QString TrimLine(const QString& Line)
{
    // The second loop stops at Start, so a line of nothing but blanks ends up empty. The test
    // covers characters up to the ordinary space; a no-break space (U+00A0) is kept.
    qsizetype Start = 0;
    qsizetype End = Line.size();
    while (Start < End && Line.at(Start).unicode() <= 0x20)
        ++Start;
    while (End > Start && Line.at(End - 1).unicode() <= 0x20)
        --End;
    return Line.mid(Start, End - Start);
}

// Each day of the date as "YYYY-MM-DD" (a two-digit year widened as dates
// do), run together; empty for one lacking its day, month or year.
QString DateYMD(const TExportDate& Date)
{
    QString Result;
    for (int i = 0; i < Date.Count(); ++i) {
        const TDateEntryValue& E = Date.Entry(i);
        if (E.Year <= 0 || E.Month <= 0 || E.Day <= 0)
            continue;
        // Years 1 to 70 fall in the 2000s and 71 to 99 in the 1900s: 24 becomes 2024, 70 becomes
        // 2070 and 71 becomes 1971. From 100 on the year is taken as it stands.
        const int Year = E.Year >= 100 ? E.Year : (E.Year <= 70 ? 2000 : 1900) + E.Year;
        Result += QStringLiteral("%1-%2-%3")
                      .arg(Year, 4, 10, QLatin1Char('0'))
                      .arg(E.Month, 2, 10, QLatin1Char('0'))
                      .arg(E.Day, 2, 10, QLatin1Char('0'));
    }
    return Result;
}

} // namespace

namespace kr::ebills {
// BuildEBill declares this namespace on the root and SaveToFile validates against it. Both call
// this function, so the two cannot drift apart.
QString BillSchemaNamespace() { return QStringLiteral("http://www.karvell.co.uk/BillSchema"); }
QString BillSchemaFileName() { return QStringLiteral("NBSchema_V0.3.xsd"); }
} // namespace kr::ebills

const TkrClassInfo& TJBTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TJBTemplate", &TXLSXTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBTemplate::ClassType() const { return StaticClass(); }

TJBTemplate::TJBTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                         bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                         TGridObject* aParent)
    : TXLSXTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetDoRTF(true);
    SetFilename(QString());
    // SaveToFile treats an empty name as a failed save, so a name has to be set before the bill is
    // saved.
    FFilename.clear();
    SetWantEBillExport(true);
    // Sends XLSExport down the spreadsheet writer's route; true would choose the filler's.
    FNeedsXLSXi = false;
    SetIsForm(false);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edJBill);
    SetISCLS(false);
    SetISIP(true);
    SetCanDoXLS(true);
    SetCanDoEBill(true);
    FCanPreviewExcel = true;
}

TJBTemplate::~TJBTemplate() = default;

// Hands back the hook it replaces, so that a caller can put that one back afterwards. Passing null
// removes the hook.
TJBTemplate::TBeforeSaveHook TJBTemplate::InstallBeforeSaveHook(TBeforeSaveHook Hook)
{
    const TBeforeSaveHook Previous = BeforeSaveHook;
    BeforeSaveHook = Hook;
    return Previous;
}

// ---- Settings --------------------------------------------------------------

void TJBTemplate::DefaultValues()
{
    // The inherited defaults come first, so that the settings below override them.
    TXLSXTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edJBill);
    kr::ebills::SetEBillPageDefaults(*this);
}

// The paper is wider than it is high, so the pages are landscape. The function takes the base
// template type, which lets a template that is not a TJBTemplate use the same page.
void kr::ebills::SetEBillPageDefaults(TExportingTemplate& T)
{
    T.SetDefaultFontName(QStringLiteral("Calibri"));
    T.SetDefaultFontSize(22);
    T.SetPaperHeight(11907);
    T.SetPaperWidth(16834);
    T.SetLeftMargin(500);
    T.SetRightMargin(500);
    T.SetTopMargin(700);
    T.SetBottomMargin(283);
    T.SetHeaderMargin(0);
    T.SetFooterMargin(283);
    T.SetHeaderText(QString());
    T.SetFooterText(QString());
    T.SetIsForm(true);
    T.SetFormProtection(false);
    T.SetFormShading(false);
    T.SetIsColumnedBill(false);
}

// Evaluates the phrase with Data as the object its tokens read from, and gives plain text for the
// XML. A phrase that is not set gives an empty text.
QString TJBTemplate::PhraseText(TExportPhrase* Phrase, TkrObj* Data)
{
    if (!Phrase)
        return {};
    TkrObjTokenData Token(Data);
    // The blank a phrase's RTF leaves after its opening control word
    // ("{\b " before a party's name) is no part of the text.
    return EvaluatePhrasePlain(this, Phrase, &Token).trimmed();
}

void TJBTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    // The header and footer are worked out first, because the inherited step is the one that
    // applies the page settings.
    kr::ebills::SetEBillHeaderFooter(*this, Doc);
    TXLSXTemplate::ApplyPageSettings(Doc);
}

void kr::ebills::SetEBillHeaderFooter(TExportingTemplate& T, TExportingDocument* Doc)
{
    // Without export options, or without the bill's own among them, the header and footer stay as
    // they are. Otherwise both are evaluated afresh for this document.
    if (const TJBillExportOptions* EP = T.ExportOptions() ? T.ExportOptions()->JBillEP() : nullptr) {
        TkrObjTokenData Data(Doc);
        T.SetHeaderText(EvaluatePhrase(&T, EP->Header(), &Data));
        T.SetFooterText(EvaluatePhrase(&T, EP->Footer(), &Data));
    }
}

void TJBTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TXLSXTemplate::SetTemplateVariables(Doc);
    if (auto* JB = dynamic_cast<TJBill*>(Doc))
        kr::ebills::SetEBillSwitches(*this, *JB);
}

// The same choice is set on the template and on the document, so that code asking either gets one
// answer: not CLS, but IP.
void kr::ebills::SetEBillSwitches(TExportingTemplate& Template, TJBill& Doc)
{
    Template.SetISCLS(false);
    Template.SetISIP(true);
    Doc.SetWantCLS(false);
    Doc.SetWantIP(true);
    Doc.SetWantRoutines(false);
    Doc.SetGroupByParties(false);
    Doc.SetJBillType(jbtIP);
    Doc.SetWantCertificates(false);
}

// ---- Workbook --------------------------------------------------------------

QString TJBTemplate::EBillMoneyFormatCode() { return QStringLiteral("#,##0.00;#,##0.00;\"\""); }
// The format has sections for positive, negative and zero figures: 1234.5 shows as 1,234.50, -5 as
// 5.00 because the second section has no sign, and 0 as nothing. Both writers take the code from
// the one function, so their cells look alike.
void TJBTemplate::StyleMoneyFormat(TXLSXiStyle& S) const { S.NumberFormat().SetFormat(EBillMoneyFormatCode()); }
void TJBTemplate::FormatMoneyFormat(TkrXLSFormat& F) const { F.SetFormat(EBillMoneyFormatCode()); }

QList<double> TJBTemplate::PreviewInfo() const
{
    QList<double> Zoom(17, 1.0);
    Zoom[12] = 3.0;
    return Zoom;
}

QString TJBTemplate::XLSXTemplateName(TExportingDocument*, bool) { return QStringLiteral("New Bill Template.xlsx"); }

// Logical numbers count from 0 and sheets from 1, hence the added 1. In a preview the numbers from
// 13 on are used as they are: 13 gives sheet 13 there and sheet 14 otherwise, while 12 gives 13 in
// both cases.
int32_t TJBTemplate::SheetNumber(int32_t Logical, bool Preview) const
{
    if (Preview && Logical >= 13)
        return Logical;
    return Logical + 1;
}

// Gives the same fill whatever the document and the kind of sheet. ApplyCalculatedFill reads a
// theme of -1 as no shading.
TJBTemplate::TCalculatedFill TJBTemplate::CalculatedFill(TJBill*, int32_t) const
{
    return {kr::ebills::StandardCalculatedFill.Theme, kr::ebills::StandardCalculatedFill.Tint};
}

// A bill with a single part needs no headings to tell its parts apart. Without a document or
// schedules the answer is false.
bool TJBTemplate::WantPartHeadings(TJBill* Doc) const
{
    return Doc && Doc->Schedules() && Doc->Schedules()->PartRefs()->Count() > 1;
}

void TJBTemplate::SetStyleFont(TXLSXiStyle& S, double Size)
{
    S.Font().SetSize(Size);
    S.Font().Colour().SetIndexed(8);
}

void TJBTemplate::ApplyCalculatedFill(TJBill* Doc, TXLSXiStyle& S, int32_t Kind) const
{
    const TCalculatedFill Fill = CalculatedFill(Doc, Kind);
    // Returns before the style is touched, so a calculated cell then looks like a plain one.
    if (Fill.Theme == -1)
        return;
    // In a solid pattern the foreground colour is the one that shows, so the theme and tint go
    // there.
    S.Fill().SetPatternType(TXLSXiPatternType::xptSolid);
    S.Fill().FGColour().SetTheme(Fill.Theme);
    S.Fill().FGColour().SetTint(Fill.Tint);
    S.Fill().BGColour().SetIndexed(64);
}

void TJBTemplate::XLSExport(TExportingDocument* Doc, bool Preview)
{
    // The inherited step applies the styles and page settings through the
    // RTF export, which must not write the print version here.
    kr::ebills::WithFlagSet(FInXLSExport, [&] { TXLSXTemplate::XLSExport(Doc, Preview); });
    // The inherited export has run by now for whatever document came in; the sheets below need a
    // TJBill.
    auto* JB = dynamic_cast<TJBill*>(Doc);
    if (!JB)
        return;
    // The filler's route ends here and does not go on to open the workbook through the spreadsheet
    // writer.
    if (FNeedsXLSXi) {
        ExportFrontSheetXLSXi(JB);
        ExportCertificatesXLSXi(JB);
        ExportNarrativeXLSXi(JB);
        ExportChronologyXLSXi(JB);
        ExportLTMXLSXi(JB);
        ExportFundingTableXLSXi(JB);
        ExportBudgetComparisonXLSXi(JB);
        ExportSACXLSXi(JB);
        ExportDetailedBillXLSXi(JB);
        ExportSummaryByTaskXLSXi(JB);
        return;
    }
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // The parameter hides the method of the same name, so this-> is needed to ask the template
    // itself. The workbook must be open before the sheets below are exported, since they select
    // their sheet in it.
    if (XLS)
        kr::OpenWorkbookFile(*XLS, QDir(kr::XLSXTemplatesPath()).filePath(XLSXTemplateName(Doc, this->Preview())));
    ExportFrontSheetXLS(JB);
    ExportCertificatesXLS(JB);
    ExportNarrativeXLS(JB);
    ExportChronologyXLS(JB);
    ExportLTMXLS(JB);
    ExportFundingTableXLS(JB);
    ExportBudgetComparisonXLS(JB);
    ExportSACXLS(JB);
    ExportDetailedBillXLS(JB);
    if (JB->WantXLSSummaries()) {
        ExportSummaryByPhaseXLS(JB);
        ExportSummaryByTaskXLS(JB);
        ExportSummaryByPartXLS(JB);
        ExportCommsSummaryXLS(JB);
    }
    // Exporting selects one sheet after another, so the front sheet is made active last and is the
    // one the workbook opens on.
    if (XLS)
        XLS->SetActiveSheet(SheetNumber(lsFrontSheet, this->Preview()));
}

// ---- Print version ---------------------------------------------------------

void TJBTemplate::RTFExport(TExportingDocument* Doc)
{
    TXLSXTemplate::RTFExport(Doc);
    auto* JB = dynamic_cast<TJBill*>(Doc);
    // During XLSExport the flag is set and the inherited step is all that runs. BuildEBill calls
    // this method too, when a visual is wanted, and then the pages are written.
    if (!JB || FInXLSExport)
        return;
    kr::ebills::WriteInSection([&] { ExportPrintVersion(JB); });
}

// Clears the flag whether Step returns or throws, since a flag left set would keep later print
// versions from being written. It sets the flag to false and does not restore an earlier value, so
// calls on the same flag must not be nested.
void kr::ebills::WithFlagSet(bool& Flag, const std::function<void()>& Step)
{
    Flag = true;
    try {
        Step();
    } catch (...) {
        Flag = false;
        throw;
    }
    Flag = false;
}

// Closes the section after an exception as well, then passes the exception on. Pages runs even
// when there is no writer, so the page methods check for one themselves.
void kr::ebills::WriteInSection(const std::function<void()>& Pages)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (RTF)
        RTF->StartSection(true);
    try {
        Pages();
    } catch (...) {
        if (RTF)
            RTF->EndSection(false);
        throw;
    }
    if (RTF)
        RTF->EndSection(false);
}

// Each page but the first opens on a new page of its own.
void TJBTemplate::ExportPrintVersion(TJBill* Doc)
{
    // The calls stand in the order of the printed pages, which is not that of the workbook: here
    // the phase and task summaries come before the budget comparison.
    ExportFrontSheetRTF(Doc);
    ExportCertificatesRTF(Doc);
    ExportNarrativeRTF(Doc);
    ExportChronologyRTF(Doc);
    ExportLTMRTF(Doc);
    ExportSummaryByPhaseRTF(Doc);
    ExportSummaryByTaskRTF(Doc);
    ExportBudgetComparisonRTF(Doc);
    ExportFundingTableRTF(Doc);
    ExportSummaryByPartRTF(Doc);
    ExportCommsSummaryRTF(Doc);
    ExportSACRTF(Doc);
    ExportDetailedBillRTF(Doc);
}

// ---- The XML bill ----------------------------------------------------------

QByteArray TJBTemplate::XMLBytes() const
{
    QByteArray Bytes = FXML.SaveToBytes(FEncoding, true);
    if (FComment.isEmpty())
        return Bytes;
    // XML allows nothing before its declaration, so the comment goes in after that first line, or
    // at the very start if there is no declaration. It is added to the bytes and not to FXML, so
    // the tree that ReadXMLParts and the save hook see does not contain it.
    const qsizetype Declaration = Bytes.startsWith("<?xml") ? Bytes.indexOf('\n') + 1 : 0;
    Bytes.insert(Declaration, "<!--" + FComment.toUtf8() + "-->\n");
    return Bytes;
}

// The replacement of hyphens is repeated because one pass can leave a new pair: "---" becomes "-
// --" and only then "- - -".
QString TJBTemplate::CommentText(const QString& CaseFileName, const QString& DateText)
{
    // The bill goes to the court and the paying party: the case file is
    // named without the folder it sits in on this machine.
    QString Text = QStringLiteral("\r\nFrom Karvell version ") + kr::AppVersionStr() + QStringLiteral(" on ")
                   + DateText + QStringLiteral(". Filename: ") + QFileInfo(CaseFileName).fileName();
    // A "--" or a final "-" would end or break the comment.
    while (Text.contains(QLatin1String("--")))
        Text.replace(QLatin1String("--"), QLatin1String("- -"));
    if (Text.endsWith(QLatin1Char('-')))
        Text += QLatin1Char(' ');
    return Text;
}

void TJBTemplate::BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual)
{
    TXLSXTemplate::BuildEBill(Doc, Preview, WantVisual);
    auto* JB = dynamic_cast<TJBill*>(Doc);
    if (!JB)
        return;
    FComment = CommentText(JB->FileName(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    TXmlNode Root = FXML.Root();
    Root.SetAttribute("xmlns:x", kr::ebills::BillSchemaNamespace());
    Root.SetAttribute("Type", Draft() ? QStringLiteral("draft") : QStringLiteral("complete"));
    // Each section appends its elements to the root, so the order of these calls is the order of
    // the elements in the file, which SaveToFile checks against the schema.
    WriteFrontSheetXML(JB);
    WriteCertificatesXML(JB);
    WriteSynopsisXML(JB);
    WriteChronologyXML(JB);
    WriteTeamMembersXML(JB);
    WritePartsXML(JB);
    WriteSAHearingsXML(JB);
    WriteBudgetPhasesXML(JB);
    WriteWorkXML(JB);
    // Has to follow the sections above, because it reads the finished elements back from FXML.
    FindWhatXMLCannotState(JB);
    if (WantVisual)
        RTFExport(Doc);
}

void TJBTemplate::WriteFrontSheetXML(TJBill* Doc)
{
    TXmlNode Front = FXML.Root().AppendChild("FrontSheet");
    WriteNodeString(Front, "VatNumber", Doc->SolicitorVATNo());
    // The case details are looked up among the document's owners. A bill without them gets a front
    // sheet with the VAT number alone.
    const auto* Details = dynamic_cast<TCaseDetails*>(Doc->FindOwner(u"TCaseDetails"));
    if (!Details)
        return;
    const TMatter* Matter = Details->Matter();
    const TCourt* Court = Matter ? Matter->Court() : nullptr;
    WriteNodeString(Front, "Court", Court ? Court->CourtTypeFullStr() : QString());
    WriteNodeString(Front, "Division", Court ? Court->DivisionStr() : QString());
    WriteNodeString(Front, "SubDivision", Court ? Court->SubDivisionStr() : QString());
    WriteNodeString(Front, "MatterOf", Court ? Court->MatterOf() : QString());
    WriteNodeString(Front, "ClaimNo", Court ? Court->CaseNo() : QString());
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    for (int i = 0; i < Doc->CasePartyCount(); ++i) {
        TExportingCasePartyItem* Party = Doc->CasePartyLine(i);
        TXmlNode Node = AddNodeWithId(Front, "Party", i);
        WriteNodeString(Node, "PartyName", EP ? PhraseText(EP->FSCasePartyName(), Party) : QString());
        if (EP) {
            WriteNodeStringIfSet(Node, "PartyStatus", PhraseText(EP->FSCasePartyStatus(), Party));
            WriteNodeStringIfSet(Node, "Conjunction", PhraseText(EP->FSCasePartyConjunction(), Party));
        }
    }
    QString Basis;
    // A basis that is not one of these three leaves the text empty.
    switch (Details->AssessmentBasis()) {
    case abStandard: Basis = QStringLiteral("Standard Basis"); break;
    case abIndemnity: Basis = QStringLiteral("Indemnity Basis"); break;
    case abSolicitorClient: Basis = QStringLiteral("Solicitor Client Basis"); break;
    }
    WriteNodeStringIfSet(Front, "AssessmentBasis", Basis);
}

// The certificates come either from a preset group, chosen by its description, or from the
// document's own list. No Certificates element is made where the group is not found or there is no
// certificate to write.
void TJBTemplate::WriteCertificatesXML(TJBill* Doc)
{
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    if (Doc->UsePresetCertificates()) {
        const auto& Groups = kr::CurrentPresets().CertificateGroups();
        const TCertificateGroup* Group = nullptr;
        for (int i = 0; i < Groups.Count() && !Group; ++i)
            if (Groups.Items(i)->Description().compare(Doc->CertificateGroup(), Qt::CaseInsensitive) == 0)
                Group = Groups.Items(i);
        if (!Group)
            return;
        TXmlNode Certs;
        int Id = 0;
        // The first pass takes the certificates that are not marked post-assessment, the second
        // those that are, with ids running on through both. Given A and B before and C after,
        // where B and C join with "or", the ids are 0, 1 and 2, and only B gets the conjunction,
        // because C is the first of its pass.
        for (const bool Post : {false, true}) {
            bool FirstInPass = true;
            for (int i = 0; i < Group->CertList().Count(); ++i) {
                TCertificateGrouping* Cert = Group->CertList().Items(i);
                if (Cert->PostAssessment() != Post)
                    continue;
                // The element is made at the first certificate, so a group without one leaves no
                // empty element. The Certify text goes in at the same moment and so stands before
                // the certificates.
                if (!Certs) {
                    Certs = FXML.Root().AppendChild("Certificates");
                    if (EP)
                        WriteNodeStringIfSet(Certs, "Certify", PhraseText(EP->FSCertificateCertify(), Doc));
                }
                TXmlNode Node = AddNodeWithId(Certs, "Certificate", Id++);
                WriteNodeString(Node, "Description", EP ? PhraseText(EP->FSCertificate(), Cert) : QString());
                // The joining word stands only where the print version
                // prints it: before an alternative that is not the first of
                // its pass.
                const bool Joined = !FirstInPass && Cert->Join() == cjOr;
                WriteNodeString(Node, "Conjunction",
                                Joined && EP ? PhraseText(EP->FSCertificateConjunction(), Doc) : QString());
                FirstInPass = false;
            }
        }
        if (Certs && EP) {
            WriteNodeStringIfSet(Certs, "Signature", PhraseText(EP->FSCertificateSignature(), Doc));
            WriteNodeStringIfSet(Certs, "SignatureName", PhraseText(EP->FSCertificateSignatureName(), Doc));
            WriteNodeStringIfSet(Certs, "Signatory", PhraseText(EP->FSCertificateSignatory(), Doc));
        }
        return;
    }
    const TJBillCertificates* Own = Doc->CustomCertificates();
    if (!Own || Own->Count() == 0)
        return;
    TXmlNode Certs = FXML.Root().AppendChild("Certificates");
    WriteNodeStringIfSet(Certs, "Certify", Own->Certify());
    for (int i = 0; i < Own->Count(); ++i) {
        TXmlNode Node = AddNodeWithId(Certs, "Certificate", i);
        WriteNodeString(Node, "Description", Own->GetDescription(i));
        WriteNodeString(Node, "Conjunction", Own->GetConjunction(i));
    }
    WriteNodeStringIfSet(Certs, "Signature", Own->Signature());
    WriteNodeStringIfSet(Certs, "Signatory", Own->Signatory());
}

void TJBTemplate::WriteSynopsisXML(TJBill* Doc)
{
    QString Text = Doc->Narrative();
    // CR LF, a lone CR and a lone LF all end a paragraph here, while the print version's
    // NarrativeLines splits on CR LF alone.
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    TXmlNode Synopsis;
    int Id = 0;
    for (const QString& Raw : Text.split(QLatin1Char('\n'))) {
        const QString Line = TrimLine(Raw);
        // Blank lines are dropped before an id is given, so the ids have no gaps: "A", a blank
        // line and "B" become paragraphs 0 and 1.
        if (Line.isEmpty())
            continue;
        if (!Synopsis)
            Synopsis = FXML.Root().AppendChild("Synopsis");
        AddNodeWithId(Synopsis, "Para", Id++).SetText(Line);
    }
}

void TJBTemplate::WriteChronologyXML(TJBill* Doc)
{
    TExportingList* List = Doc->Schedules()->Chronology();
    if (List->Count() == 0)
        return;
    TXmlNode Chronology = FXML.Root().AppendChild("Chronology");
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = static_cast<TJBillSchItem*>(List->GetItem(i));
        TXmlNode Event = AddNodeWithId(Chronology, "Event", i);
        WriteNodeString(Event, "Date", DateYMD(*Line->Date()));
        AddNodeWithText(Event, "Details", Line->Description());
        WriteNodeStringIfSet(Event, "PartID", Line->PartID());
    }
}

void TJBTemplate::WriteTeamMembersXML(TJBill* Doc)
{
    TExportingList* List = Doc->Schedules()->LTM();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Member = static_cast<TJBillLTMItem*>(List->GetItem(i));
        TXmlNode Node = AddNodeWithId(FXML.Root(), "TeamMember", i);
        // Counsel are known by their grade, LC or JC in either case. For other grades the
        // attribute is left off, not written as false.
        if (Member->Grade().compare(QLatin1String("LC"), Qt::CaseInsensitive) == 0
            || Member->Grade().compare(QLatin1String("JC"), Qt::CaseInsensitive) == 0)
            Node.SetAttribute("IsCounsel", QStringLiteral("true"));
        // This ID ties the work to the member: ReadXMLParts uses it to find the rate for a work
        // item's LTM.
        WriteNodeString(Node, "LTM", Member->ID());
        WriteNodeStringIfSet(Node, "Name", Member->Name());
        WriteNodeStringIfSet(Node, "Status", Member->Status());
        WriteNodeStringIfSet(Node, "Grade", Member->Grade());
        WriteNodeStringIfSet(Node, "FurtherInfo", Member->FurtherInfo());
        WriteNodeStringIfSet(Node, "Rate", Member->RateStr());
        WriteNodeStringIfSet(Node, "RateEffective", Member->RateFrom());
        WriteNodeMoney(Node, "CounselSF", Member->CounselSF());
    }
}

namespace kr::ebills {

// Works out, from the XML alone but for Amounts, what a reader would make of each part. Take work
// of 1,000, a limit of 800, hearings of 200, a fee of 25% and VAT at 20%: the profit is cut to
// 800, the fee is 25% of 1,000 = 250, the net is 1,050 and the VAT 210. The hearings' costs raise
// the fee but are not in the net themselves.
std::vector<TXMLStatedPart> ReadXMLParts(const TXmlDocument& XML, const std::map<QString, Currency>& Amounts)
{
    std::map<QString, Currency> Rates, Work, Heard;
    const TXmlNode Root = XML.Root();
    // The rates are collected in a pass of their own, so the work can be priced wherever the team
    // members stand in the file.
    for (TXmlNode N = Root.FirstChild(); N; N = N.NextSibling())
        if (N.Name() == QLatin1String("TeamMember"))
            Rates[N.FindChild("LTM").Text()] = StrToMoney(N.FindChild("Rate").Text());
    for (TXmlNode N = Root.FirstChild(); N; N = N.NextSibling()) {
        if (N.Name() == QLatin1String("SAHearing")) {
            Heard[N.FindChild("PartID").Text()] += StrToMoney(N.FindChild("ProfitCostsAllowed").Text());
        } else if (N.Name() == QLatin1String("Work") && N.Attribute("Type") == QLatin1String("profit")) {
            // The bill states no amount of an item: its time (in hundredths
            // of an hour) at its member's rate, or its lump sum.
            Currency& Profit = Work[N.FindChild("PartID").Text()];
            // An amount passed in for the item's id comes first, then the lump sum, and time at
            // the member's rate last: 1.25 hours at 200 is 250.00.
            if (const auto Own = Amounts.find(N.Attribute("Id")); Own != Amounts.end())
                Profit += Own->second;
            else if (const TXmlNode Lump = N.FindChild("LumpSum"))
                Profit += StrToMoney(Lump.Text());
            else
                Profit += StrToMoney(N.FindChild("Time").Text()) * Rates[N.FindChild("LTM").Text()];
        }
    }
    std::vector<TXMLStatedPart> Parts;
    for (TXmlNode N = Root.FirstChild(); N; N = N.NextSibling()) {
        if (N.Name() != QLatin1String("Part"))
            continue;
        const QString ID = N.FindChild("PartID").Text();
        // The sum is rounded before it is held to the limit. The fee and VAT are then each rounded
        // once for the whole part, not row by row as in the bill.
        Currency Profit = RoundMoney(Work[ID]);
        if (const TXmlNode Limit = N.FindChild("IndemnityPrincipleLimit"))
            Profit = std::min(Profit, StrToMoney(Limit.Text()));
        const Currency Fee =
            RoundMoney(kr::VatAtRate(Profit + Heard[ID], StrToMoney(N.FindChild("SuccessFee").Text())));
        const Currency Net = Profit + Fee;
        Parts.push_back({ID, Net, RoundMoney(kr::VatAtRate(Net, StrToMoney(N.FindChild("VatRate").Text())))});
    }
    return Parts;
}

} // namespace kr::ebills

namespace {

QString Pounds(Currency Amount) { return QStringLiteral("£") + Amount.ToFixedText(2); }

// What the bill claims of a part: its lines' profit and success fee, with
// the fee on its hearings' summarily assessed costs, and their VAT; and how
// many rows the bill charges that VAT on, each rounded to the penny.
struct TClaimedPart
{
    Currency Net, Vat;
    // Sets how far the VAT may differ from the XML's before FindWhatXMLCannotState reports it.
    int64_t VatRows = 0;
};

// Starts from the model's totals for the part. The profit lines add nothing to them and are walked
// just to count VAT rows: two short-form entries and three items make five rows, a line with
// neither makes one, and VAT on the line's fee adds one more.
TClaimedPart ClaimedByEBill(TJBillSchedules& S, const TJBillPart& Ref)
{
    TClaimedPart C{Ref.PartRefProfit() + Ref.PartRefSolSF(), Ref.PartRefProfitVat() + Ref.PartRefSolSFVat()};
    for (const TJBillSchItem* Line : S.ProfitLinesOf(Ref)) {
        // A line that groups items is a row of the bill for each.
        if (!Line->VatOnBasePC().IsZero())
            C.VatRows += std::max<int64_t>(1, int64_t(Line->ShortFormCount()) + Line->ItemCount());
        if (!Line->VatOnSFOnBasePC().IsZero())
            ++C.VatRows;
    }
    // The hearings do add to the totals, but with the fee and its VAT only; the assessed costs are
    // not claimed again here.
    for (const TJBillSACItem* Row : S.SACOf(Ref)) {
        C.Net += Row->SolicitorSFAmount();
        C.Vat += Row->VatOnSolicitorSF();
        if (!Row->VatOnSolicitorSF().IsZero())
            ++C.VatRows;
    }
    C.Net = RoundMoney(C.Net);
    C.Vat = RoundMoney(C.Vat);
    return C;
}

} // namespace

void TJBTemplate::WritePartsXML(TJBill* Doc)
{
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* List = S->PartRefs();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Ref = static_cast<TJBillPart*>(List->GetItem(i));
        TXmlNode Node = AddNodeWithId(FXML.Root(), "Part", i);
        WriteNodeString(Node, "PartID", Ref->PartNoStr());
        WriteNodeStringIfSet(Node, "Description", Ref->Description());
        // The part's one percentage of its fees and, as its limit, the
        // profit costs the claim's limits leave it (a limit that cuts none
        // of them, only the fee, is in the percentage already).
        WriteNodeMoney(Node, "SuccessFee", Ref->SF());
        WriteNodeMoney(Node, "VatRate", Ref->VatRate());
        // The costs draftsman's fee is never limited: the limit holds it
        // beside the costs.
        Currency Limit = Ref->LimitedProfit();
        // Runs only when there is a limit to raise. It goes through the lines of all bill parts
        // for this part's costs draftsman's fees: a limit of 800 with a fee of 50 is stated as
        // 850.
        for (int p = 0; !Limit.IsZero() && p < S->PartCount(); ++p)
            for (int l = 0; l < S->Part(p)->Items()->Count(); ++l)
                if (const auto* Line = kr::OwnerCast<TJBillSchItem>(S->Part(p)->Items()->GetItem(l));
                    Line && Line->PartNo() == Ref->PartNo() && Line->DataType() == dtCDFees)
                    Limit += Line->BasePC();
        // A limit that cuts nothing is stated as it stands: 1,000 against a claimed profit of 900.
        // One below the claimed profit is not stated by this step.
        if (Limit.IsZero() && !Ref->Limitation().IsZero() && Ref->Limitation() >= RoundMoney(Ref->PartRefProfit()))
            Limit = Ref->Limitation();
        if (!Limit.IsZero())
            WriteNodeString(Node, "IndemnityPrincipleLimit", Limit.ToFixedText(2));
    }
}

void TJBTemplate::FindWhatXMLCannotState(TJBill* Doc)
{
    TJBillSchedules* S = Doc->Schedules();
    // The items' own amounts: the time the format states to a hundredth of
    // an hour is not what the bill charges, and no setting of the export
    // can change that.
    std::map<QString, Currency> Amounts;
    // The keys are the ids WriteWorkXML gives the same lines, so both must walk the first export
    // part's items by the same index.
    if (TJBillPart* EP = S->FirstExportPart())
        for (int i = 0; i < EP->Items()->Count(); ++i)
            if (const auto* Line = kr::OwnerCast<TJBillSchItem>(EP->Items()->GetItem(i));
                Line && Line->WorkType() == ewtProfit)
                Amounts[QString::number(i)] = Line->PC();
    std::map<QString, kr::ebills::TXMLStatedPart> Read;
    for (const kr::ebills::TXMLStatedPart& P : kr::ebills::ReadXMLParts(FXML, Amounts))
        Read[P.PartID] = P;
    TJBillSchedules::TCombined Cannot;
    QString Figures;
    for (int i = 0; i < S->PartRefs()->Count(); ++i) {
        const TJBillPart& Ref = *S->PartRef(i);
        // A part the XML does not hold gets a blank entry here and is compared as stating nothing.
        const kr::ebills::TXMLStatedPart& Stated = Read[Ref.PartNoStr()];
        const TClaimedPart Claimed = ClaimedByEBill(*S, Ref);
        // The format gives a part one VAT rate, charged on what it states
        // once, where the bill rounds each row's VAT to the penny: each row
        // may part the two by up to half a penny, and the one rounding by
        // half a penny more. Within that the figures are the bill's.
        const int64_t VatPence = (Stated.Vat - Claimed.Vat).Raw() / Currency::FromPence(1).Raw();
        const bool NetDiffers = Stated.Net != Claimed.Net;
        // Doubling the pence keeps the half pennies in whole numbers. With three VAT rows a gap of
        // 2p passes, since 4 is not above 4, and 3p does not, since 6 is.
        const bool VatDiffers = std::abs(VatPence) * 2 > Claimed.VatRows + 1;
        if (!NetDiffers && !VatDiffers)
            continue;
        // Why it cannot: bill parts merged at different VAT rates or with
        // different fees, a limit it cannot state, or else its figures alone.
        bool Vat = false, SF = false;
        std::set<int32_t> BillParts;
        // A funding part whose lines come from more than one part of the bill counts as merged,
        // and rates and fees are named as the cause only then.
        for (const TJBillSchItem* Line : S->ProfitLinesOf(Ref)) {
            BillParts.insert(Line->OriginalPartNo());
            // One VAT rate and one percentage for all the part's work: a
            // line at another rate, with another percentage, without the
            // fee or with the fee's VAT at a rate of its own is not stated.
            Vat = Vat || Line->VATRate() != Ref.VatRate();
            SF = SF || kr::ebills::StatesOwnSFPercent(*Line) || (Line->NoSF() && !Ref.SF().IsZero())
                 || (!Line->SFOnBasePC().IsZero() && Line->HasOwnSFVatRate());
        }
        // Each named only where it is what parts the figures: the fees the
        // net, the VAT rates the VAT.
        const bool Merged = BillParts.size() > 1;
        const bool SFCause = Merged && SF && NetDiffers;
        Cannot.Vat = Cannot.Vat || (Merged && Vat && VatDiffers);
        Cannot.SF = Cannot.SF || SFCause;
        // The limit is named when the net differs, the fees do not explain it and the part has a
        // limit. The figures are added below even where no cause was found.
        Cannot.Limit = Cannot.Limit
                       || (!SFCause && NetDiffers && (!Ref.Limitation().IsZero() || !Ref.LimitedProfit().IsZero()));
        Figures += QStringLiteral(" (%1: the electronic bill states %2 and VAT %3 where the bill claims %4 and VAT %5)")
                       .arg(Ref.PartNoStr(), Pounds(Stated.Net), Pounds(Stated.Vat), Pounds(Claimed.Net),
                            Pounds(Claimed.Vat));
    }
    // Written on each run, so a question left from an earlier build is cleared once the figures
    // agree.
    FCannotState = Figures.isEmpty() ? QString() : TJBillSchedules::CombineQuestion(Cannot, Figures);
}

void TJBTemplate::WriteSAHearingsXML(TJBill* Doc)
{
    TExportingList* List = Doc->Schedules()->SAC();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = static_cast<TJBillSACItem*>(List->GetItem(i));
        TXmlNode Node = AddNodeWithId(FXML.Root(), "SAHearing", i);
        WriteNodeStringIfSet(Node, "PartID", Line->PartID());
        WriteNodeStringIfSet(Node, "Date", DateYMD(*Line->Date()));
        WriteNodeStringIfSet(Node, "HearingDescription", Line->Description());
        WriteNodeStringIfSet(Node, "Counsel", Line->CounselInitials());
        WriteNodeStringIfSet(Node, "ProfitCostsAllowed", Line->LumpSumStr());
        WriteNodeStringIfSet(Node, "CounselFeesAllowed", Line->CounselStr());
        WriteNodeStringIfSet(Node, "DisbursementsAllowed", Line->DisbursementStr());
    }
}

void TJBTemplate::WriteBudgetPhasesXML(TJBill* Doc)
{
    TExportingList* List = Doc->Schedules()->BudgetPhases();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Phase = static_cast<TJBillBudgetPhase*>(List->GetItem(i));
        TXmlNode Node = AddNodeWithId(FXML.Root(), "BudgetPhase", i);
        WriteNodeStringIfSet(Node, "PhaseName", Phase->Description());
        WriteNodeString(Node, "BudgetAmount", Phase->BudgetAmount().ToFixedText(2));
    }
}

// ReadXMLParts looks for the word "profit", so a change to it has to be made there too. Both kinds
// of counsel's work share one word, and an unknown type gives an empty text.
QString TJBTemplate::WorkTypeText(int32_t WorkType)
{
    switch (WorkType) {
    case ewtProfit: return QStringLiteral("profit");
    case ewtCounselAtts:
    case ewtCounselDisb: return QStringLiteral("counsel");
    case ewtExpert: return QStringLiteral("expert");
    case ewtDisb: return QStringLiteral("disbursement");
    }
    return {};
}

// Writes the items of the first export part directly under the root, with their list index as id.
// ReadXMLParts adds up the profit items by the PartID, LTM, Time and LumpSum written here, so
// those names have to match.
void TJBTemplate::WriteWorkXML(TJBill* Doc)
{
    TJBillSchedules* S = Doc->Schedules();
    TJBillPart* Part = S->FirstExportPart();
    if (!Part)
        return;
    TExportingList* Lines = Part->Items();
    TExportingList* Refs = S->PartRefs();
    for (int i = 0; i < Lines->Count(); ++i) {
        auto* Line = static_cast<TJBillSchItem*>(Lines->GetItem(i));
        TXmlNode Node = AddNodeWithId(FXML.Root(), "Work", i);
        Node.SetAttribute("Type", WorkTypeText(Line->WorkType()));
        WriteNodeStringIfSet(Node, "ItemNo", Line->ItemNoStr());
        // PartRefID is a position in the list of parts. A line whose position falls outside it is
        // written without a PartID.
        if (Refs->IndexInRange(Line->PartRefID()))
            WriteNodeString(Node, "PartID", static_cast<TJBillPart*>(Refs->GetItem(Line->PartRefID()))->PartNoStr());
        WriteNodeStringIfSet(Node, "Date", DateYMD(*Line->Date()));
        WriteNodeStringIfSet(Node, "Description", Line->Description());
        WriteNodeStringIfSet(Node, "LTM", Line->FeeEarner());
        // A line states either its time or its lump sum, because a reader would otherwise have two
        // amounts for it.
        if (!Line->HasLumpSum())
            WriteNodeStringIfSet(Node, "Time", Line->Time_FractionalHoursStr());
        else if (Line->WorkType() == ewtProfit)
            // Nothing else carries a lump sum of profit costs: without it
            // the line's amount would be lost to the reader.
            WriteNodeString(Node, "LumpSum", Line->LumpSum().ToFixedText(2));
        WriteNodeBoolean(Node, "Estimated", Line->Estimated());
        // An item's outlay goes under one heading: an ATE premium comes first whatever the type of
        // work, then counsel's fees, then other disbursements, which alone state their VAT here.
        if (!Line->ATEPremium().IsZero()) {
            WriteNodeMoney(Node, "ATEIPremium", Line->ATEPremium());
        } else if (Line->WorkType() == ewtCounselAtts || Line->WorkType() == ewtCounselDisb) {
            WriteNodeStringIfSet(Node, "Counsel", Line->DisbTotalStr());
        } else {
            WriteNodeStringIfSet(Node, "OtherDisbs", Line->DisbTotalStr());
            WriteNodeMoney(Node, "VatOnOtherDisbs", Line->VatOnOtherDisbs());
        }
        WriteNodeStringIfSet(Node, "PrePostNonBudget", Line->BudgetTypeStr());
        WriteNodeStringIfSet(Node, "PhaseCode", Line->PhaseCode());
        WriteNodeStringIfSet(Node, "TaskCode", Line->TaskCode());
        WriteNodeStringIfSet(Node, "ActivityCode", Line->ActivityCode());
        WriteNodeStringIfSet(Node, "ExpenseCode", Line->ExpenseCode());
        WriteNodeStringIfSet(Node, "ExternalPartyName", Line->PartyName());
        WriteNodeStringIfSet(Node, "CommunicationMethod", Line->CommunicationMethod());
    }
}

// The steps run from question to hook, bytes, schema check and file, and a step that fails ends
// the save with the file on disk not yet touched. Answering No ends it without a message.
void TJBTemplate::SaveToFile()
{
    // A part the XML cannot state as the bill claims it: asked before
    // anything is written.
    if (!FCannotState.isEmpty()
        && Prompt().Ask(FCannotState, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::Yes)
               == TPromptAnswer::No)
        return;
    // Runs before the bytes are made, so what the hook changes in the tree is both validated and
    // saved.
    if (BeforeSaveHook)
        BeforeSaveHook(FXML);
    const QByteArray Bytes = XMLBytes();
    QString Reason;
    // Checks the very bytes that will be written, with the comment already in them.
    if (!ValidateXMLBytes(kr::ebills::BillSchemaFileName(), Bytes, kr::ebills::BillSchemaNamespace(), &Reason)) {
        ShowMessage(QStringLiteral("The electronic bill could not be written: it does not match its schema.\n\n")
                    + Reason);
        return;
    }
    bool Saved = false;
    try {
        // An empty file name, a failed replacement and a standard exception all lead to the one
        // message below.
        Saved = !FFilename.isEmpty() && kr::DurableReplace(FFilename, Bytes);
    } catch (const std::exception&) {
        Saved = false;
    }
    if (!Saved)
        ShowMessage(QStringLiteral("Error creating the XML file. Please check that you are saving to a valid "
                                   "location. If it is a network location please verify that the location exists."));
}
