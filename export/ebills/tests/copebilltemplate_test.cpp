// The Court of Protection electronic bill: its settings and switches, the
// order of both drivers, the print version's paper, and the front sheet,
// certificates and bill detail written into the generated "COP-E
// Template.xlsx" through the spreadsheet writer and into the print version,
// read back cell by cell and with the RTF reader.

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/matter.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/tests/copcase.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/model/exportingdocument.h"
#include "export/model/templateclasses.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "writers/rtfengine.h"
#include "writers/formulacalc.h"
#include "writers/tests/rtfreader.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using kr::TXLValueKind;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

namespace {

// Hands over a raw pointer that the caller must own. It only runs the constructor and never
// ResetToDefault, so a test can see what the constructors alone leave behind.
TCOPEBillTemplate* NewTemplate() { return NewCOPTemplate(); }

// Records every writer the drivers call, in order.
class TRecording : public TCOPEBillTemplate
{
public:
    // Takes the same switches as NewCOPTemplate but applies the defaults at once, because these
    // tests make it on the stack and not through kr::CreateTemplate. Without the defaults the real
    // page writers behind the recording would run on a template that was never set up.
    TRecording()
        : TCOPEBillTemplate(u"Recording"_s, u"Electronic Bill Templates"_s, QString(), false, true, false, true,
                            false, QString())
    {
        ResetToDefault();
    }
    // The writers' names in the order of their calls. A name goes in before its writer runs, so a
    // writer that throws is listed too.
    QStringList Calls;
    // The writer that is to fail, by its method name. Left empty it matches none, as a recorded
    // name is never empty.
    QString ThrowIn;
    // The workbook opened, when set (a full path stands for itself).
    QString Workbook;
    // Stands in for both names, the saved workbook's and the preview's. SetUp writes only "COP-E
    // Template.xlsx" into the test's directory, while the class asks for "COP-E Template-P.xlsx"
    // in a preview, so a preview run needs the full path given here.
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override
    {
        return Workbook.isEmpty() ? TCOPEBillTemplate::XLSXTemplateName(Doc, Preview) : Workbook;
    }

// Overrides one writer: its name is noted first, then the real page is written by the base class.
// When Record throws, the base writer is not reached. The list below has to name each writer the
// drivers call except the final certificate's print page, which has its own override; one left out
// would still run but would be missing from Calls.
#define KR_RECORD(Name)                                                                                              \
    void Name(TJBill* Doc) override                                                                                  \
    {                                                                                                                \
        Record(QStringLiteral(#Name));                                                                               \
        TCOPEBillTemplate::Name(Doc);                                                                                \
    }
    KR_RECORD(ExportMatterXLS) KR_RECORD(ExportBackgroundXLS) KR_RECORD(ExportPartiesXLS)
    KR_RECORD(ExportFeeEarnersXLS) KR_RECORD(ExportPartsXLS) KR_RECORD(ExportBillDetailXLS)
    KR_RECORD(ExportBillSummaryXLS) KR_RECORD(ExportActivitySummaryXLS) KR_RECORD(ExportCommsSummaryXLS)
    KR_RECORD(ExportGradeSummaryXLS) KR_RECORD(ExportCertificatesXLS) KR_RECORD(ExportFinalCertificateXLS)
    KR_RECORD(ExportMatterRTF) KR_RECORD(ExportBackgroundRTF) KR_RECORD(ExportPartiesRTF)
    KR_RECORD(ExportFeeEarnersRTF) KR_RECORD(ExportPartsRTF) KR_RECORD(ExportBillDetailRTF)
    KR_RECORD(ExportBillSummaryRTF) KR_RECORD(ExportActivitySummaryRTF) KR_RECORD(ExportCommsSummaryRTF)
    KR_RECORD(ExportGradeSummaryRTF) KR_RECORD(ExportCertificatesRTF) KR_RECORD(ExportFrontSheetRTF)
#undef KR_RECORD

    // The last page writes a line, so its section shows in the RTF.
    void ExportFinalCertificateRTF(TJBill*) override
    {
        // Does not pass the call on to the base class, so the last section holds just this one
        // known text, which the paper test looks for. The writer is fetched as it stands at the
        // time of the call, and nothing is written when there is none.
        Record(u"ExportFinalCertificateRTF"_s);
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(u"Final costs certificate"_s, pkNone, paLeft);
    }

private:
    // The order matters: the name is appended before the check, so a run that fails in the third
    // writer leaves three names and not two.
    void Record(const QString& Name)
    {
        Calls << Name;
        if (Name == ThrowIn)
            throw std::runtime_error("page writer failed");
    }
};

// A template of no version text: the front sheet's title lines start on
// row one.
class TNoVersion : public TCOPEBillTemplate
{
public:
    // ResetToDefault gives it the export options that the certificate test reaches through
    // ExportOptions. It does not prepare the document itself: the tests rely on SetUp having run
    // T's SetTemplateVariables on Doc.
    TNoVersion()
        : TCOPEBillTemplate(u"Court of Protection E-Bill"_s, QString(), QString(), false, true, false, true, false,
                            QString())
    {
        ResetToDefault();
    }
    QString VersionText() const override { return {}; }
};

// Header rows shaded by table number, to tell the tables' shadings apart.
class TShaded : public TCOPEBillTemplate
{
public:
    TShaded()
        : TCOPEBillTemplate(u"Shaded"_s, u"Electronic Bill Templates"_s, QString(), false, true, false, true, false,
                            QString())
    {
        ResetToDefault();
    }
    // Adds the table's number to a base colour, so table 0 gives 0x102030, table 1 gives 0x102031
    // and table 5 gives 0x102035. A page that asked for the wrong table's shading would then show
    // a colour the test does not expect.
    TColor HeaderShading(TJBill*, int32_t Table) const override { return 0x102030u + uint32_t(Table); }
};

class COPEBill : public TCOPCase
{
protected:
    // Reads from the workbook now held by Src.XLS. OpenWorkbook replaces that engine, so a
    // reference taken from here must not be used after the next OpenWorkbook; the loops fetch it
    // again in each round.
    const kr::TWorksheet& Sheet(int Number) const { return Src.XLS->Workbook().Sheet(Number); }
    // Sheets, rows and columns count from 1: Text(1, 1, 1) is cell A1 of the front sheet.
    QString Text(int Number, int Row, int Col) const { return Sheet(Number).Value(Row, Col).AsText(); }
    // Parses everything the print writer holds so far, not just the last page written. Tests that
    // write more than once and then pick rows by index call Src.Fresh() first, or the rows of the
    // earlier page would come before the ones they want.
    TRTFDocument Read() const { return kr::test::RTFStructure(QString::fromLatin1(Src.RTF->RTFBytes())); }
    static QStringList RowTexts(const TRTFDocument& D)
    {
        QStringList Out;
        for (const TRTFRow& Row : D.Rows())
            Out << Row.Text();
        return Out;
    }

    // The one court of the bill's matter, so what a case sets on it stays for the cases after it.
    // That is why the table-driven tests set the type and the name back for a case without title
    // lines.
    TCourt* Court() { return Bill->CaseDetails()->Matter()->Court(); }
    // Switches the phrase to its local text and clears the simple text beside it, so that only the
    // given text is in play. An empty Text is how the cases leave a reference unset.
    static void SetPhrase(TExportPhrase* P, const char* Text)
    {
        P->SetUseLocal(true);
        P->SetPhrase(QString::fromUtf8(Text));
        P->SetSimpleText(QString());
    }


    // The preset and the group's entry are tied by nothing but their shared description, so each
    // name should be used once in a test. The preset's value is the name with " text" added, which
    // is what appears on the sheet: "First" is written as "First text".
    void AddPreset(TCertificateGroup* Group, const char* Name, TCertificateJoin Join, bool Post, bool DataBox = false)
    {
        TValuePreset* Cert = Presets.Certificates().AddNew();
        Cert->SetDescription(QString::fromUtf8(Name));
        Cert->SetValue(QString::fromUtf8(Name) + u" text"_s);
        TCertificateGrouping* G = Group->CertList().AddNew();
        G->SetDescription(QString::fromUtf8(Name));
        G->SetJoin(Join);
        G->SetPostAssessment(Post);
        G->SetDataBox(DataBox);
    }

    // The texts of column B of the certificates sheet from row 3, by row.
    QStringList CertificateColumn(int Col = 2) const
    {
        QStringList Out;
        for (int r = 3; r <= 40; ++r)
            Out << Text(TCOPEBillTemplate::csCertificates, r, Col);
        // Only the empty rows at the end are dropped. Those in between stay, so entry i of the
        // list is sheet row 3 + i, and the expected lists check the spacing as well as the texts.
        while (!Out.isEmpty() && Out.last().isEmpty())
            Out.removeLast();
        return Out;
    }

};

// ---- The class --------------------------------------------------------------------

// Made by the program (by its class name, which runs the defaults after
// construction), the template is a form and writes no XML bill; the bare
// constructor leaves it as the base classes set it.
TEST_F(COPEBill, TheProgramMakesItAFormWithoutAnXMLBill)
{
    // Made by the constructor alone, with no ResetToDefault, for comparison with the one made by
    // class name below.
    std::unique_ptr<TCOPEBillTemplate> Bare(NewTemplate());
    EXPECT_FALSE(Bare->IsForm());
    EXPECT_TRUE(Bare->WantEBillExport());

    // kr::CreateTemplate looks the class up by its name, so the classes have to be registered
    // before it is called.
    RegisterEBillClasses();
    TExportingTemplateArgs Args;
    Args.TemplateName = u"Court of Protection E-Bill"_s;
    Args.Group = u"Electronic Bill Templates"_s;
    std::unique_ptr<TExportingTemplate> Made = kr::CreateTemplate(u"TCOPEBillTemplate"_s, Args);
    auto* C = dynamic_cast<TCOPEBillTemplate*>(Made.get());
    ASSERT_NE(C, nullptr) << "the class registers under its name";
    EXPECT_TRUE(C->IsForm());
    EXPECT_FALSE(C->WantEBillExport()) << "an export through the engine writes no .xml file";
    EXPECT_EQ(C->DocTypes(), ExportDocumentBit(edJBill));
    EXPECT_TRUE(C->CanDoXLS());
    EXPECT_TRUE(C->CanDoEBill());
    EXPECT_TRUE(C->ISIP());
    EXPECT_FALSE(C->ISCLS());
    // Twips, 1440 to the inch: 16834 by 11907 is A4 on its side.
    EXPECT_EQ(C->PaperWidth(), 16834);
    EXPECT_EQ(C->PaperHeight(), 11907);
    EXPECT_EQ(C->DefaultFontName(), u"Calibri"_s);
    EXPECT_EQ(C->VersionText(), u"v2.1"_s);
    EXPECT_EQ(C->XLSXTemplateName(Doc, false), u"COP-E Template.xlsx"_s);
    EXPECT_EQ(C->XLSXTemplateName(Doc, true), u"COP-E Template-P.xlsx"_s);
    // One zoom for each of sixteen tabs, counted from 0, so index 5 is the sixth tab.
    QList<double> Zoom(16, 1.0);
    Zoom[5] = 1.5;
    EXPECT_EQ(C->PreviewInfo(), Zoom) << "the bill detail tab, the sixth, at one and a half times";
    EXPECT_EQ(C->LimitationShading(Doc), 0x4DA6E9u) << "orange: red E9, green A6, blue 4D";
}

TEST_F(COPEBill, ItsSwitchesAreSetAfreshForEachExport)
{
    // The switches are first turned the other way, so that the values checked below must come from
    // SetTemplateVariables and not from a new document's defaults. WantIP and GroupByParties are
    // only read afterwards. The bill's type goes from jbtIP to jbtCOP while WantIP still comes out
    // true: the two are separate settings.
    Doc->SetWantCLS(true);
    Doc->SetWantRoutines(true);
    Doc->SetGroupByPhases(true);
    Doc->SetWantLimitation(true);
    Doc->SetWantCounselLTM(true);
    Doc->SetJBillType(jbtIP);
    T->SetTemplateVariables(Doc);
    EXPECT_FALSE(Doc->WantCLS());
    EXPECT_TRUE(Doc->WantIP());
    EXPECT_FALSE(Doc->WantRoutines());
    EXPECT_FALSE(Doc->GroupByParties());
    EXPECT_FALSE(Doc->GroupByPhases());
    EXPECT_EQ(Doc->JBillType(), jbtCOP);
    EXPECT_FALSE(Doc->WantLimitation());
    EXPECT_FALSE(Doc->WantCounselLTM());
    EXPECT_TRUE(T->ISIP());
    EXPECT_FALSE(T->ISCLS());
}

// ---- The drivers ------------------------------------------------------------------

const QStringList SavedOrder{"ExportMatterXLS",      "ExportBackgroundXLS",  "ExportPartiesXLS",
                             "ExportFeeEarnersXLS",  "ExportPartsXLS",       "ExportBillDetailXLS",
                             "ExportBillSummaryXLS", "ExportCertificatesXLS", "ExportFinalCertificateXLS"};
// In a preview these follow all the saved sheets, the final certificate included, whereas the
// print version puts its summaries between the bill summary and the certificates.
const QStringList SummaryOrder{"ExportActivitySummaryXLS", "ExportCommsSummaryXLS", "ExportGradeSummaryXLS"};
// The final certificate has to be the last one, as it alone stands on portrait paper and the paper
// test takes the last section to be its own.
const QStringList PrintOrder{"ExportMatterRTF",          "ExportBackgroundRTF",   "ExportPartiesRTF",
                             "ExportFeeEarnersRTF",      "ExportPartsRTF",        "ExportBillDetailRTF",
                             "ExportBillSummaryRTF",     "ExportActivitySummaryRTF", "ExportCommsSummaryRTF",
                             "ExportGradeSummaryRTF",    "ExportCertificatesRTF", "ExportFrontSheetRTF",
                             "ExportFinalCertificateRTF"};

TEST_F(COPEBill, TheWorkbookDriverWritesItsSheetsInOrderAndTheSummariesOnlyInAPreview)
{
    struct TCase
    {
        bool Preview;
        QStringList Calls;
    };
    for (const TCase& C : {TCase{false, SavedOrder}, TCase{true, SavedOrder + SummaryOrder}}) {
        TRecording R;
        // A full path, because the driver opens the workbook itself and would otherwise go by the
        // bare file name.
        R.Workbook = Dir.filePath(u"COP-E Template.xlsx"_s);
        // Set in step with the preview argument: a preview wants the summaries filled in and a
        // saved workbook does not.
        Doc->SetWantXLSSummaries(C.Preview);
        // Starts from another sheet than the one expected at the end.
        Src.XLS->SetActiveSheet(6);
        R.XLSExport(Doc, C.Preview);
        EXPECT_EQ(R.Calls, C.Calls) << R.Calls.join(u',').toStdString();
        EXPECT_EQ(R.Preview(), C.Preview);
        EXPECT_EQ(Src.XLS->ActiveSheet(), 1) << "the first sheet is active at the end";
    }
}

TEST_F(COPEBill, ThePrintVersionIsLandscapeButForItsPortraitLastPage)
{
    AddWork(90, "250");
    TRecording R;
    R.RTFExport(Doc);
    EXPECT_EQ(R.Calls, PrintOrder) << R.Calls.join(u',').toStdString();
    const TRTFDocument D = Read();
    EXPECT_TRUE(D.Text.contains(u"Final costs certificate"_s));
    // At least two sections are needed before the loop, which takes each section but the last to
    // be landscape; with a single section it would check nothing.
    ASSERT_GE(D.Sections.size(), 2);
    for (qsizetype i = 0; i + 1 < D.Sections.size(); ++i) {
        EXPECT_TRUE(D.Sections[i].Landscape) << "section " << i;
        EXPECT_GT(D.Sections[i].PaperWidth, D.Sections[i].PaperHeight) << "section " << i;
    }
    // The last section has the same A4 measures as the others with width and height exchanged, and
    // its landscape mark is off.
    EXPECT_FALSE(D.Sections.last().Landscape);
    EXPECT_EQ(D.Sections.last().PaperWidth, 11907);
    EXPECT_EQ(D.Sections.last().PaperHeight, 16834);
}

TEST_F(COPEBill, TheSectionIsClosedWhenAPageWriterThrowsAndOtherDocumentsGetNothing)
{
    TRecording R;
    // The third writer in the print order, so exactly three names are recorded: two that finished
    // and the one that threw.
    R.ThrowIn = u"ExportPartiesRTF"_s;
    EXPECT_THROW(R.RTFExport(Doc), std::runtime_error);
    EXPECT_EQ(R.Calls.size(), 3);
    EXPECT_TRUE(Src.RTF->RTFBytes().contains("\\sectd")) << "the section was ended";

    TRecording Other;
    // A plain exporting document that is not a TJBill. Both drivers and SetTemplateVariables must
    // take it without failing, and no page writer may be called for it.
    TExportingDocument NotABill;
    Other.XLSExport(&NotABill, false);
    Other.RTFExport(&NotABill);
    Other.SetTemplateVariables(&NotABill);
    EXPECT_TRUE(Other.Calls.isEmpty());
}

// ---- Front sheet and matter block --------------------------------------------------

// Where the OPG case number, the SCCO reference and the reminder stand with
// no court title line and with two.
TEST_F(COPEBill, TheRightHandItemsFollowTheTitleRowsByPlace)
{
    struct TCase
    {
        const char* Name;
        bool Court;
        int Lines;
        // The version text takes row 1, so the title block starts on row 2. The case number goes
        // beside the first title row, whatever stands there; the matter line comes after the title
        // lines. The SCCO reference is on row 3 without title lines and on row 4 with two, and the
        // reminder is on the row after it.
        int Matter, ClaimNo, SCCORef, Reminder; // rows of the workbook
    };
    const TCase Cases[] = {
        {"no title line", false, 0, 2, 2, 3, 4},
        {"two title lines", true, 2, 4, 2, 4, 5},
    };
    Bill->CaseDetails()->SetSCCORef(u"SC-1234"_s);
    for (const TCase& C : Cases) {
        OpenWorkbook();
        // Empties the print writer, so that the row indexes further down count from the top of
        // this case's page.
        Src.Fresh();
        if (C.Court) {
            Court()->SetCourtType(ctHighCourt);
            Court()->SetDivision(ctdChancery);
        } else {
            // Undoes what an earlier case may have set. Both the type and the name have to go, or
            // a title line could remain and the count checked below would not be 0.
            Court()->SetCourtType(ctUndefined);
            Court()->SetCourtName(QString());
        }
        Court()->SetMatterOf(u"IN THE MATTER OF the Mental Capacity Act 2005"_s);
        QStringList Lines;
        Doc->CourtTitleLines(Lines);
        // Empty entries are not title lines, so they are taken out before counting. The assertion
        // then confirms that the court set up above really gives the number of lines the expected
        // rows were worked out for.
        Lines.removeAll(QString());
        ASSERT_EQ(Lines.size(), C.Lines) << C.Name;
        T->ExportMatterXLS(Doc);
        EXPECT_EQ(Text(1, 1, 1), u"v2.1"_s) << C.Name;
        EXPECT_EQ(Text(1, C.Matter, 2), u"IN THE MATTER OF the Mental Capacity Act 2005"_s) << C.Name;
        EXPECT_EQ(Text(1, C.ClaimNo, 3), u"OPG Case No."_s) << C.Name;
        EXPECT_EQ(Text(1, C.SCCORef, 3), u"SCCO Reference:"_s) << C.Name;
        EXPECT_EQ(Text(1, C.SCCORef, 4), u"SC-1234"_s) << C.Name;
        EXPECT_EQ(Text(1, C.Reminder, 3), u"(Complete if known)"_s) << C.Name;
        // The label is in column C and the value beside it in column D, so with the label on row 2
        // the recorded cell is D2. The certificate links to these recorded cells, which makes them
        // as important as the texts.
        EXPECT_EQ(T->ClaimNoCell(), u"D%1"_s.arg(C.ClaimNo)) << C.Name;
        EXPECT_EQ(T->SCCORefCell(), u"D%1"_s.arg(C.SCCORef)) << C.Name;
        // The patient's name stands three rows below the reminder, between its heading and the
        // note. Without title lines the reminder is on row 4, so the heading is on row 6, the name
        // in B7 and the note on row 8.
        const int Patient = C.Reminder + 3;
        EXPECT_EQ(Text(1, Patient - 1, 2), u"IN THE MATTER OF"_s) << C.Name;
        EXPECT_EQ(T->PatientCell(), u"B%1"_s.arg(Patient)) << C.Name;
        EXPECT_EQ(Text(1, Patient + 1, 2), u"(A Protected Party)"_s) << C.Name;

        // The print version: the same places from the first title row.
        T->ExportMatterRTF(Doc);
        const QList<TRTFRow> Rows = Read().Rows();
        // A print row's index is the workbook row less 2: one for the version row, which the page
        // does not have, and one because the list counts from 0. The matter line on workbook row 4
        // is therefore print row 2.
        const int First = 0, Matter = C.Matter - 2;
        // Guards the row indexes used below, the largest of which is the reminder's row less 2.
        ASSERT_GT(Rows.size(), C.Reminder) << C.Name;
        EXPECT_TRUE(Rows[First].Text().contains(u"OPG Case No."_s)) << C.Name;
        EXPECT_TRUE(Rows[Matter].Text().startsWith(u"IN THE MATTER OF the Mental"_s)) << C.Name;
        // The first cell belongs to the title side and is skipped; only the right-hand label and
        // value are compared.
        EXPECT_EQ(Rows[C.SCCORef - 2].Texts().mid(1), QStringList({u"SCCO Reference:"_s, u"SC-1234"_s})) << C.Name;
        EXPECT_EQ(Rows[C.Reminder - 2].Texts(), QStringList({QString(), u"(Complete if known)"_s})) << C.Name;
    }
}

// The reference row's label and cells by which references are set, in the
// workbook and the print version; the input messages sit on the bill title
// and the DX address.
TEST_F(COPEBill, TheReferenceRowAndTheInputMessages)
{
    struct TCase
    {
        const char* Solicitor;
        const char* Draftsman;
        const char* Label;
        const char* RTFLabel;
        // The texts in column C from the reference row down, one row for each reference that is
        // set. With neither set there is still one row, which is empty.
        QStringList Values;
    };
    // The workbook's label goes by the solicitor's reference alone, so a draftsman's reference on
    // its own stands beside plain "Reference". The print version's label goes by either of them,
    // which is why the third case has two different labels.
    const TCase Cases[] = {
        {"SOL/1", "CD/2", "Solicitor's Reference", "Solicitor's Reference", {"SOL/1", "CD/2"}},
        {"SOL/1", "", "Solicitor's Reference", "Solicitor's Reference", {"SOL/1"}},
        {"", "CD/2", "Reference", "Solicitor's Reference", {"CD/2"}},
        {"", "", "Reference", "Reference", {""}},
    };
    // These options belong to T and outlast a round of the loop, so each case sets both phrases,
    // the empty ones too.
    TJBillExportOptions* EP = T->ExportOptions()->JBillEP();
    for (const TCase& C : Cases) {
        OpenWorkbook();
        Src.Fresh();
        SetPhrase(EP->FSSolicitorRef(), C.Solicitor);
        SetPhrase(EP->FSDraftsmanRef(), C.Draftsman);
        T->ExportMatterXLS(Doc);
        const kr::TWorksheet& Front = Sheet(1);
        // The reference row moves with the layout, so it is found from below: the "Email" row
        // comes right after the references, and the number of values is taken off its row. With
        // two references and "Email" on row 20, the first reference is on row 18. The loop ends at
        // the first match, and 0 means none was found.
        int Row = 0;
        for (int r = 1; r <= 60 && !Row; ++r)
            if (Text(1, r, 2) == u"Email"_s)
                Row = r - int(C.Values.size());
        ASSERT_GT(Row, 0) << C.Label;
        EXPECT_EQ(Text(1, Row, 2), QString::fromUtf8(C.Label)) << C.Solicitor << "|" << C.Draftsman;
        for (int i = 0; i < C.Values.size(); ++i)
            EXPECT_EQ(Text(1, Row + i, 3), C.Values[i]) << C.Solicitor << "|" << C.Draftsman;
        // Records the first reference row whichever reference stands there, so the certificate's
        // link also works with only the draftsman's set.
        EXPECT_EQ(T->SolicitorRefCell(), u"C%1"_s.arg(Row));
        // The rows above are fixed in relation to this one: DX address, then the address, then the
        // name going upwards, with the bill title five rows above the DX address.
        const int DX = Row - 1;
        EXPECT_EQ(Text(1, DX, 2), u"DX Address"_s);
        EXPECT_EQ(T->SolicitorAddressCell(), u"C%1"_s.arg(DX - 1));
        EXPECT_EQ(T->SolicitorNameCell(), u"C%1"_s.arg(DX - 2));
        QStringList Messages;
        // Turns the column number into its letter, 1 into A and 3 into C. This holds only up to
        // column 26, which is enough for this sheet.
        for (const kr::TXLValidation& v : Front.Validations())
            Messages << u"%1%2 %3"_s.arg(QChar(u'A' + v.Range.Left - 1)).arg(v.Range.Top).arg(v.PromptTitle);
        EXPECT_EQ(Messages, QStringList({u"B%1 Correct Bill Title"_s.arg(DX - 5), u"C%1 Physical papers"_s.arg(DX)}));

        T->ExportMatterRTF(Doc);
        bool Found = false;
        for (const TRTFRow& R : Read().Rows())
            if (R.Texts().value(0) == QString::fromUtf8(C.RTFLabel)) {
                Found = true;
                // In print the references share one cell, joined by a space, where the workbook
                // gives each a row.
                EXPECT_EQ(R.Texts().value(1), C.Values.join(u' ')) << C.RTFLabel;
            }
        EXPECT_TRUE(Found) << C.RTFLabel;
    }
}

// An empty version text leaves A1 empty and starts the title lines on row 1.
TEST_F(COPEBill, WithoutAVersionTextTheTitleLinesStartOnRowOne)
{
    // The document was prepared by T in SetUp; this template only writes the sheet and records its
    // cells.
    TNoVersion NoVersion;
    Court()->SetCourtType(ctUndefined);
    Court()->SetMatterOf(u"IN THE MATTER OF X"_s);
    NoVersion.ExportMatterXLS(Doc);
    EXPECT_TRUE(Text(1, 1, 1).isEmpty());
    EXPECT_EQ(Text(1, 1, 2), u"IN THE MATTER OF X"_s);
    // The case number stays beside the first title row, which is now row 1.
    EXPECT_EQ(NoVersion.ClaimNoCell(), u"D1"_s);
}

// The front sheet of the print version states the schedules' totals.
TEST_F(COPEBill, TheFrontSheetSummaryStatesTheBillsTotals)
{
    AddWork(90, "250");
    // The front sheet states the schedules' totals, and these are only brought up to date by this
    // call; adding a line does not do it.
    S->Calculate(false, dtFiles);
    T->ExportFrontSheetRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    const auto It = std::find_if(Rows.begin(), Rows.end(),
                                 [](const TRTFRow& R) { return R.Texts().value(0) == u"Amount of Original Bill"_s; });
    // Must stop the test when the row is missing, as the iterator is dereferenced next.
    ASSERT_NE(It, Rows.end());
    EXPECT_EQ(It->Texts().mid(1), QStringList({S->ActualProfitStr(), S->TotalDisbsStr(), S->VatTotalStr(),
                                                S->GrandTotalStr()}));
    // In twips, one edge for each of the row's five cells.
    EXPECT_EQ(It->Edges(), QList<int>({2830, 4880, 7260, 9180, 11900}));
}

// Lines keep four decimals: profit costs of 4.1667, a disbursement of
// 10.0049 and VAT of 0.8349 print as 4.17, 10.00 and 0.83, and their total
// as 15.00, the sum of what is printed, not 15.01 from the exact figures.
TEST_F(COPEBill, TheFrontSheetSummaryAddsUpToItsPrintedTotal)
{
    // One minute at 250.00 an hour is 4.1667, and 20 % VAT on it is 0.8333. The disbursement's own
    // VAT of 0.0016 brings the VAT to 0.8349.
    AddWork(1, "250");
    AddDisbursement("10.0049", "0.0016");
    S->Calculate(false, dtFiles);
    // Confirms the exact total first. As 15.0065 it would print as 15.01, so the 15.00 expected
    // below can only come from adding the rounded figures.
    ASSERT_EQ(S->ActualProfit() + S->TotalDisbs() + S->VatTotal(), Money("15.0065"));
    T->ExportFrontSheetRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    const auto It = std::find_if(Rows.begin(), Rows.end(),
                                 [](const TRTFRow& R) { return R.Texts().value(0) == u"Amount of Original Bill"_s; });
    ASSERT_NE(It, Rows.end());
    EXPECT_EQ(It->Texts().mid(1), QStringList({u"4.17"_s, u"10.00"_s, u"0.83"_s, u"15.00"_s}));
}

// ---- Certificates -------------------------------------------------------------------

TEST_F(COPEBill, APresetGroupWritesItsSectionsWithTheirSigningBoxes)
{
    TJBillExportOptions* EP = T->ExportOptions()->JBillEP();
    SetPhrase(EP->FSCertificateHeading(), "SIGNING");
    SetPhrase(EP->FSCertificatePAHeading(), "AFTER ASSESSMENT");
    SetPhrase(EP->FSCertificateCertify(), "I certify");
    SetPhrase(EP->FSCertificateConjunction(), "or");
    // Two certificates for the bill itself, the first with a data box, and one for after the
    // assessment. This gives two sections, and a conjunction is due only before "Second".
    TCertificateGroup* Both = Presets.CertificateGroups().AddNew();
    Both->SetDescription(u"Deputy"_s);
    AddPreset(Both, "First", cjOr, false, true);
    AddPreset(Both, "Second", cjOr, false);
    AddPreset(Both, "Later", cjAnd, true);
    // The same name in other letters and without certificates. If this later group were taken
    // instead of the first, the sheet would stay empty.
    TCertificateGroup* Same = Presets.CertificateGroups().AddNew();
    Same->SetDescription(u"DEPUTY"_s);
    TCertificateGroup* After = Presets.CertificateGroups().AddNew();
    After->SetDescription(u"After only"_s);
    AddPreset(After, "Assessed", cjOr, true);
    Doc->SetUsePresetCertificates(true);
    Doc->SetCertificateGroup(u"deputy"_s);
    T->ExportCertificatesXLS(Doc);
    // The first group of the name, without regard to case; a cjOr grouping
    // first in its section has no conjunction; its data box takes a row.
    EXPECT_EQ(CertificateColumn(), QStringList({"SIGNING", "", "I certify", "", "First text", "", "", "", "or", "",
                                                "Second text", "", "Name", "", "Firm", "", "", "", "AFTER ASSESSMENT",
                                                "", "I certify", "", "Later text", "", "Name", "", "Firm"}));
    // The messages sit on the "Name" rows of the two signing boxes. Counting the list above from
    // row 3 puts these on rows 15 and 27, and the second section's heading on row 21, where the
    // page break is expected.
    QStringList Titles;
    for (const kr::TXLValidation& v : Sheet(11).Validations())
        Titles << u"%1 %2"_s.arg(v.Range.Top).arg(v.PromptTitle);
    EXPECT_EQ(Titles, QStringList({u"15 Signing the bill"_s, u"27 Signing the bill post assessment"_s}));
    EXPECT_EQ(Sheet(11).RowHeight(3), 375.0 / 20) << "one line of text: 375 twentieths";
    EXPECT_EQ(Sheet(11).PageSetup().RowBreaks, QList<int>{21}) << "the after-assessment section starts a page";

    // A group with only after-assessment certificates starts at row 3.
    OpenWorkbook();
    // The workbook was opened afresh before this, as the sheet would otherwise keep the first
    // group's texts, messages and page break.
    Doc->SetCertificateGroup(u"After only"_s);
    T->ExportCertificatesXLS(Doc);
    EXPECT_EQ(CertificateColumn(),
              QStringList({"AFTER ASSESSMENT", "", "I certify", "", "Assessed text", "", "Name", "", "Firm"}));
    // Stops the test if the count is wrong, since the first message is read next.
    ASSERT_EQ(Sheet(11).Validations().size(), 1);
    EXPECT_EQ(Sheet(11).Validations().first().PromptTitle, u"Signing the bill post assessment"_s);
    EXPECT_TRUE(Sheet(11).PageSetup().RowBreaks.isEmpty()) << "no page break above a section of its own";

    // A name no group has: nothing on the sheet, an empty page.
    OpenWorkbook();
    Doc->SetCertificateGroup(u"Nobody"_s);
    T->ExportCertificatesXLS(Doc);
    EXPECT_TRUE(CertificateColumn().isEmpty());
    // The first print page written in this test, so having no rows at all means that this call
    // wrote none.
    T->ExportCertificatesRTF(Doc);
    EXPECT_TRUE(Read().Rows().isEmpty());
}

TEST_F(COPEBill, OwnCertificatesNeverJoinTheFirstAndSignTheBill)
{
    // With the presets off, the certificates come from the document's own list instead of a named
    // group.
    Doc->SetUsePresetCertificates(false);
    TJBillCertificates* Own = Doc->CustomCertificates();
    ASSERT_NE(Own, nullptr);
    Own->SetCertify(u"We certify"_s);
    // The second argument is the word that joins a certificate to the one before it. The first has
    // nothing before it, so its "and" must not appear, while the "or" of the second stands between
    // the two.
    Own->Add(u"One"_s, u"and"_s);
    Own->Add(u"Two"_s, u"or"_s);
    Own->SetSignature(u"Signed"_s);
    Own->SetSignatory(u"Deputy"_s);
    T->ExportCertificatesXLS(Doc);
    EXPECT_EQ(CertificateColumn(), QStringList({"We certify", "", "One", "", "or", "", "Two", "", "Name", "", "Firm"}));
    EXPECT_EQ(Sheet(11).Validations().value(0).PromptTitle, u"Signing the Bill"_s);
    T->ExportCertificatesRTF(Doc);
    QStringList Rows = RowTexts(Read());
    // Spacing rows are taken out for print, so only the order of the texts counts. The page ends
    // with the signature and the signatory, where the workbook has its "Name" and "Firm" box.
    Rows.removeAll(QString());
    EXPECT_EQ(Rows, QStringList({"We certify", "One", "or", "Two", "Signed", "Deputy"}));
}

// ---- Bill detail -----------------------------------------------------------------------

// The table grows by a row for each line past two; only the first part's
// lines are written.
TEST_F(COPEBill, TheBillDetailTableGrowsToItsLines)
{
    // The shipped table has its heading on row 1 and two prepared rows below it. One or two lines
    // leave its end on row 3, and three lines move it to row 4.
    for (const int Lines : {1, 2, 3}) {
        OpenWorkbook();
        // Removes the parts and lines of the round before; opening the workbook again does not
        // touch the bill.
        S->Parts()->Clear();
        for (int i = 0; i < Lines; ++i)
            AddWork(60, "100");
        // Added after the lines, so the part holding them stays the first one. The line put into
        // this part must not reach the sheet.
        auto* Second = S->Parts()->Append(std::make_unique<TJBillPart>(S));
        auto* Other = Second->Items()->Append(std::make_unique<TJBillSchItem>(Second, 99, Second->Items(), dtFiles));
        Other->SetDescription(u"Second part"_s);
        T->ExportBillDetailXLS(Doc);
        const kr::TXLTable& Table = Sheet(6).Tables().first();
        EXPECT_EQ(Table.Range.Bottom, std::max(Lines, 2) + 1) << Lines;
        for (int r = 2; r < 2 + Lines; ++r)
            EXPECT_EQ(Text(6, r, 4), u"Attendance on deputy"_s) << Lines;
        // Looks past the end of the table too, since a line of the second part could have been
        // written below it.
        for (int r = 2; r <= 8; ++r)
            EXPECT_NE(Text(6, r, 4), u"Second part"_s) << Lines;
        // Every row of the table keeps its formulas, the prepared row left
        // over by a one-line bill too.
        for (int r = 2; r <= Table.Range.Bottom; ++r)
            EXPECT_EQ(Sheet(6).Value(r, 19).Kind(), TXLValueKind::Formula) << Lines << " row " << r;
    }
}

TEST_F(COPEBill, EachKindOfLineFillsItsOwnCells)
{
    // The lines land on the sheet in the order they are added here, from row 2: timed work, lump
    // sum on 3, limitation on 4, complex VAT on 5, own VAT rate on 6 and counsel on 7. The checks
    // on formats below name these rows directly, so adding a line in between would shift them.
    TJBillSchItem* Timed = AddWork(90, "250");
    Timed->NotesRef() << u"Checked"_s;
    Timed->SetDocRef(u"Doc 7"_s);
    TJBillSchItem* Lump = AddWork(0, "0");
    Lump->SetLumpSum(Money("300"));
    // AddWork worked the line out before the lump sum was set, so it has to be worked out again.
    Lump->Calculate();
    TJBillSchItem* Limit = AddWork(0, "0");
    Limit->SetIsCOPLimitation(true);
    Limit->SetDescription(u"Costs limited to the fixed amount"_s);
    TJBillSchItem* Complex = AddWork(30, "200");
    Complex->SetComplexVatClaim(true);
    // Given after AddWork has worked the line out, and not followed by another Calculate, so the
    // amount stands as entered.
    Complex->SetVATAmount(Money("12.34"));
    TJBillSchItem* OwnRate = AddWork(30, "200");
    OwnRate->SetVATRate(Money("17.5"));
    TJBillSchItem* Disb = NewLine(ewtCounselDisb, "20");
    Disb->SetPartRefID(0);
    Disb->SetCounsel(Money("500"));
    Disb->SetDisbursement(Money("40"));
    Disb->SetVATRate(Money("20"));
    T->ExportBillDetailXLS(Doc);
    const kr::TWorksheet& D = Sheet(6);
    // Finds a line's row by its item number in column A, so that most checks do not depend on the
    // order of the rows. It looks at rows 2 to 8 and gives an empty value when the number is not
    // there.
    auto Cell = [&](const TJBillSchItem* L, int Col) {
        for (int r = 2; r <= 8; ++r)
            if (D.Value(r, 1).Number() == L->ItemNo())
                return D.Value(r, Col);
        return kr::TXLValue();
    };
    const int TimedRow = 2;
    // A line's notes become the comment on its number, and its document reference the comment on
    // its description.
    EXPECT_EQ(D.Comment(TimedRow, 1), u"Checked"_s);
    EXPECT_EQ(D.Comment(TimedRow, 4), u"Doc 7"_s);
    EXPECT_EQ(Cell(Timed, 3).Kind(), TXLValueKind::Date);
    // Ninety minutes, written as hours.
    EXPECT_DOUBLE_EQ(Cell(Timed, 10).Number(), 1.5);
    EXPECT_EQ(Cell(Timed, 14).Kind(), TXLValueKind::Formula) << "the rate is the table's";
    // The formula comes with a result already stored, 1.5 hours at 250.00, so the figure can be
    // read before anything is recalculated.
    EXPECT_DOUBLE_EQ(Cell(Timed, 19).Result().Number(), 375.0) << "the claimed profit carries the model's figure";
    EXPECT_EQ(Cell(Timed, 18).Kind(), TXLValueKind::Formula) << "the part's own rate: R left to the table";

    // A lump sum: no time, no rate, the allowed rate from N, the profit as
    // it stands, the allowed profit from it.
    EXPECT_TRUE(Cell(Lump, 10).IsEmpty());
    EXPECT_TRUE(Cell(Lump, 14).IsEmpty());
    // The 3 is the lump sum's own row, the second line of the table.
    EXPECT_EQ(Cell(Lump, 15).Text(), u"=N3"_s);
    EXPECT_EQ(Cell(Lump, 19).Kind(), TXLValueKind::Number);
    EXPECT_DOUBLE_EQ(Cell(Lump, 19).Number(), 300.0);
    EXPECT_EQ(Cell(Lump, 20).Text(), u"=IFERROR(BillDetail_List[[#This Row],[Profit Costs Claimed]],\"\")"_s);
    EXPECT_DOUBLE_EQ(Cell(Lump, 20).Result().Number(), 300.0);

    // A limitation line: no date, its description bold on the shaded fill.
    EXPECT_TRUE(Cell(Limit, 3).IsEmpty());
    const kr::TXLCellFormat LimitFormat = D.Format(4, 4);
    EXPECT_TRUE(LimitFormat.Bold);
    EXPECT_EQ(LimitFormat.FillThemeColour, 9);
    EXPECT_DOUBLE_EQ(LimitFormat.FillTint, 0.4);

    // Complex VAT: no rate, the amount claimed and allowed in red-sided cells.
    EXPECT_DOUBLE_EQ(Cell(Complex, 18).Number(), 0.0);
    // The amount entered on the line is written as a number, and the rate is 0, so the table
    // cannot work out a different VAT from a percentage.
    EXPECT_DOUBLE_EQ(Cell(Complex, 23).Number(), 12.34);
    EXPECT_EQ(Cell(Complex, 24).Text(), u"=BillDetail_List[[#This Row],[VAT Claimed]]"_s);
    const kr::TXLCellFormat Allowed = D.Format(5, 24);
    EXPECT_EQ(Allowed.Left.LineType, xltDouble);
    EXPECT_EQ(Allowed.FillThemeColour, 8);
    EXPECT_EQ(D.Format(5, 23).Left.Colour, 255u) << "red";

    // Its own VAT rate as a fraction; counsel before the other disbursement.
    EXPECT_DOUBLE_EQ(Cell(OwnRate, 18).Number(), 0.175);
    EXPECT_EQ(D.Format(6, 18).NumberFormat, u"0.00%"_s);
    EXPECT_DOUBLE_EQ(Cell(Disb, 21).Number(), 500.0);
}

// Worked out again from the fee earners' rates and the parts' VAT rates,
// as a spreadsheet program does on opening it, the bill detail claims each
// line's profit costs, disbursements and VAT.
TEST_F(COPEBill, TheWorkedOutBillDetailClaimsTheBillsFigures)
{
    // Both fee earners must be in the list, as the bill detail takes each line's rate from the fee
    // earners' sheet once it is worked out again.
    for (const auto& [ID, Rate] : {std::pair{"AB", "250"}, std::pair{"CD", "180"}}) {
        auto* M = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
        M->SetID(QString::fromLatin1(ID));
        M->SetRate(Money(Rate));
    }
    TJBillSchItem* Timed = AddWork(90, "250");
    TJBillSchItem* Other = AddWork(20, "180");
    Other->SetFeeEarner(u"CD"_s);
    Other->Calculate();
    // The line that carries the bill's rounding pence.
    Other->SetBilledPence(Money("0.01"), Money("-0.02"));
    // Works the line out again so that its own figures take in the pence just set.
    Other->Calculate();
    TJBillSchItem* Lump = AddWork(0, "0");
    Lump->SetLumpSum(Money("300"));
    Lump->Calculate();
    TJBillSchItem* Disb = AddDisbursement("100", "20");
    // Two lines whose time at the rate ends in a fraction of a penny: each
    // claims it to the penny, and the bill the sum of what they claim.
    TJBillSchItem* Short1 = AddWork(7, "250");
    // Seven minutes at 250.00 are 29.1667. Claimed as 29.17 each, the two lines make 58.34, where
    // fourteen minutes taken together would be 58.33.
    TJBillSchItem* Short2 = AddWork(7, "250");
    // The fee earners' and parts' sheets are filled as well, because the bill detail's formulas
    // look up their rates; with these left empty the recalculation would have nothing to find.
    T->ExportFeeEarnersXLS(Doc);
    T->ExportPartsXLS(Doc);
    T->ExportBillDetailXLS(Doc);
    EXPECT_EQ(Text(4, 9, 1), u"CD"_s);
    EXPECT_EQ(Text(5, 3, 1), S->PartRef(0)->PartNoStr());
    EXPECT_EQ(kr::CalculateFormulas(Src.XLS->Workbook()), 0);
    const kr::TWorksheet& D = Sheet(6);
    // A column holds formulas for some lines and plain numbers for others, so this reads the
    // worked-out result of the one and the value of the other.
    auto Figure = [&](int Row, int Col) {
        const kr::TXLValue V = D.Value(Row, Col);
        return V.Kind() == TXLValueKind::Formula ? V.Result().Number() : V.Number();
    };
    // Each line claims its own figures, the line that carries the bill's
    // rounding pence among them, which states them rather than the table's
    // working; no line takes another's pence.
    int Row = 2;
    // The lines in the order they were added, which is their order on the sheet from row 2.
    for (const TJBillSchItem* L : {Timed, Other, Lump, Disb, Short1, Short2}) {
        // VAT on the line's profit costs and on its disbursement together, as the sheet has one
        // column for both.
        const Currency LineVat = L->VatOnBasePC() + L->VatOnOtherDisbs();
        EXPECT_DOUBLE_EQ(Figure(Row, 19), L->PC().ToDouble()) << "profit, row " << Row;
        EXPECT_DOUBLE_EQ(Figure(Row, 20), L->PC().ToDouble()) << "allowed profit, row " << Row;
        EXPECT_DOUBLE_EQ(Figure(Row, 21), L->Disbursement().ToDouble()) << "disbursements, row " << Row;
        EXPECT_DOUBLE_EQ(Figure(Row, 23), LineVat.ToDouble()) << "VAT, row " << Row;
        ++Row;
    }
    EXPECT_EQ(D.Value(3, 19).Kind(), TXLValueKind::Number) << "the carrying line states its profit";
    EXPECT_EQ(D.Value(3, 23).Kind(), TXLValueKind::Number) << "and its VAT";
    EXPECT_EQ(D.Value(2, 19).Kind(), TXLValueKind::Formula) << "a line of time at its rate is the table's working";
}

TEST_F(COPEBill, ThePrintedBillDetailRepeatsItsHeadingsAndShadesALimitation)
{
    AddWork(90, "250");
    TJBillSchItem* Limit = AddWork(0, "0");
    Limit->SetIsCOPLimitation(true);
    TJBillSchItem* Lump = AddWork(0, "0");
    Lump->SetLumpSum(Money("300"));
    Lump->Calculate();
    T->ExportBillDetailRTF(Doc);
    const TRTFDocument D = Read();
    const QList<TRTFRow> Rows = D.Rows();
    // The headings are marked to be repeated on every page.
    const auto Heading = std::find_if(Rows.begin(), Rows.end(), [](const TRTFRow& R) { return R.Header; });
    // The search stops the test if no row is marked as a heading, since the repeating on each page
    // depends on that mark.
    ASSERT_NE(Heading, Rows.end());
    EXPECT_TRUE(D.Text.contains(u"Bill Detail (print)"_s));
    QList<TRTFRow> Body;
    for (const TRTFRow& R : Rows)
        if (!R.Header && R.Cells.size() == 10)
            Body << R;
    // Title and heading rows are left out by the mark and by the number of cells, so what remains
    // is one row of ten cells for each of the three lines.
    ASSERT_EQ(Body.size(), 3);
    EXPECT_EQ(Body[0].Edges(), QList<int>({500, 1800, 6070, 7870, 9870, 11070, 12270, 13470, 14670, 15870}));
    EXPECT_EQ(Body[0].Texts().value(1), u"05/01/2024"_s);
    EXPECT_TRUE(Body[1].Texts().value(1).isEmpty()) << "a limitation has no date";
    // Shading in RTF is an index into the document's colour table, so the colour is looked up
    // there first. An index of 0, checked next for the ordinary line, means no shading.
    EXPECT_EQ(Body[1].Cells[2].Shading, D.ColourIndex(0x4DA6E9));
    EXPECT_EQ(Body[0].Cells[2].Shading, 0);
    EXPECT_TRUE(Body[2].Texts().value(7).isEmpty()) << "a lump sum has no time";
}

} // namespace

// ---- Final costs certificate ----------------------------------------------------

// The certificate's case details link to the cells the matter block
// recorded, wherever the front sheet's layout put them, and show their
// values; a change on the front sheet reaches them once worked out.
TEST_F(COPEBill, TheCertificateLinksToTheFrontSheetsRecordedCells)
{
    // A second template beside T, because the recorded cells belong to the template that wrote the
    // front sheet. Without a version text they are all one row higher.
    TNoVersion NoVersion;
    struct TCase
    {
        const char* Name;
        TCOPEBillTemplate* Template;
        bool Court;
        const char* SolicitorRef;
    };
    // The middle case leaves the solicitor's reference empty, so the reference link must show the
    // draftsman's "CD/2" instead.
    const TCase Cases[] = {
        {"version text, no title line", T.get(), false, "SOL/1"},
        {"version text, two title lines", T.get(), true, ""},
        {"no version text, two title lines", &NoVersion, true, "SOL/1"},
    };
    Bill->CaseDetails()->SetSCCORef(u"SC-77"_s);
    for (const TCase& C : Cases) {
        OpenWorkbook();
        if (C.Court) {
            Court()->SetCourtType(ctHighCourt);
            Court()->SetDivision(ctdChancery);
        } else {
            Court()->SetCourtType(ctUndefined);
            Court()->SetCourtName(QString());
        }
        SetPhrase(C.Template->ExportOptions()->JBillEP()->FSSolicitorRef(), C.SolicitorRef);
        SetPhrase(C.Template->ExportOptions()->JBillEP()->FSDraftsmanRef(), "CD/2");
        // The matter block has to be written first, and by the same template: it records the cells
        // that the certificate then links to. The other way round, the links would use cells
        // recorded for an earlier layout or none at all.
        C.Template->ExportMatterXLS(Doc);
        C.Template->ExportFinalCertificateXLS(Doc);
        const kr::TWorksheet& Cert = Sheet(TCOPEBillTemplate::csFinalCertificate);
        struct TLink
        {
            int Row, Col;
            QString Recorded;
        };
        // Each entry is a row and column on the certificate with the front sheet cell it must
        // point to; {4, 5} is E4, the SCCO reference.
        const TLink Links[] = {{4, 5, C.Template->SCCORefCell()},        {7, 5, C.Template->ClaimNoCell()},
                               {9, 2, C.Template->SolicitorNameCell()},  {9, 5, C.Template->PatientCell()},
                               {10, 2, C.Template->SolicitorAddressCell()}, {11, 5, C.Template->SolicitorRefCell()}};
        for (const TLink& L : Links) {
            const kr::TXLValue V = Cert.Value(L.Row, L.Col);
            // Stops the test if the cell is not a formula, as the text and the result compared
            // next only mean something for one.
            ASSERT_EQ(V.Kind(), TXLValueKind::Formula) << C.Name << " row " << L.Row;
            EXPECT_EQ(V.Text(), u"='1. Front Sheet'!"_s + L.Recorded) << C.Name;
            // Takes a recorded cell such as "D3" apart into column 4 and row 3. It expects a
            // single column letter.
            const int Col = L.Recorded.at(0).unicode() - u'A' + 1, Row = L.Recorded.mid(1).toInt();
            // Nothing has been recalculated yet, so the result stored with the link must already
            // be the front sheet's text.
            EXPECT_EQ(V.Result().AsText(), Text(1, Row, Col)) << C.Name << " " << L.Recorded.toStdString();
        }
        EXPECT_EQ(Cert.Value(4, 5).Result().AsText(), u"SC-77"_s) << C.Name;
        EXPECT_EQ(Cert.Value(11, 5).Result().AsText(), QString::fromUtf8(*C.SolicitorRef ? C.SolicitorRef : "CD/2"))
            << C.Name;
        EXPECT_TRUE(Cert.Value(13, 5).IsEmpty()) << "the date is the user's";

        // A new SCCO reference on the front sheet shows once worked out.
        const int RefRow = C.Template->SCCORefCell().mid(1).toInt();
        // Changes the front sheet cell itself and leaves the certificate alone. The link still
        // holds the old text until the formulas are worked out in the next step.
        Src.XLS->Workbook().Sheet(1).SetValue(RefRow, 4, kr::TXLValue(u"SC-99"_s));
        EXPECT_EQ(kr::CalculateFormulas(Src.XLS->Workbook()), 0) << C.Name;
        EXPECT_EQ(Cert.Value(4, 5).Result().AsText(), u"SC-99"_s) << C.Name;
    }
}

TEST_F(COPEBill, TheCertificateWritesItsTextsAndInputMessages)
{
    // Written first so that the certificate has recorded cells to link to.
    T->ExportMatterXLS(Doc);
    T->ExportFinalCertificateXLS(Doc);
    const int Number = TCOPEBillTemplate::csFinalCertificate;
    // The expected texts come from the document's own methods, so the check is that they reach the
    // right cells, whatever this bill makes them say.
    EXPECT_EQ(Text(Number, 7, 2), u"To "_s + Doc->ReceivingPartiesPossessive() + u" solicitors"_s);
    EXPECT_EQ(Text(Number, 16, 2), u"In accordance with "_s + Doc->AssessmentAuthoritiesStr(T.get(), u"dd/mm/yyyy"_s));
    EXPECT_EQ(Text(Number, 18, 2), Doc->COPBillCertDescription());
    QStringList Messages;
    for (const kr::TXLValidation& v : Sheet(Number).Validations()) {
        Messages << u"%1%2 %3"_s.arg(QChar(u'A' + v.Range.Left - 1)).arg(v.Range.Top).arg(v.PromptTitle);
        EXPECT_EQ(v.ErrorTitle, u"Incorrect Value"_s);
        EXPECT_TRUE(v.ShowInput && v.ShowError);
    }
    // The list is in the order the messages were added, and it also pins their cells; the prompt
    // checked next is the second one, on B16.
    EXPECT_EQ(Messages, QStringList({u"E13 Insert Date"_s, u"B16 Date of Authority"_s, u"B18 Correct Bill Title"_s}));
    EXPECT_TRUE(Sheet(Number).Validations().at(1).Prompt.contains(u"19 November 1982.  If not"_s));
    // The linked cells carry the theme's fourth accent, lightened.
    const kr::TXLCellFormat Linked = Sheet(Number).Format(4, 5);
    // Theme colours count from 0, with the four light and dark colours before the accents, so the
    // fourth accent is 7.
    EXPECT_EQ(Linked.FillThemeColour, 7);
    EXPECT_DOUBLE_EQ(Linked.FillTint, 0.8);
    EXPECT_EQ(Linked.Left.LineType, xltThin);
    EXPECT_EQ(Sheet(Number).Format(7, 5).HAlign, xhaGeneral);
}

// The certificate's page: portrait, the boxes of the case's details with
// the patient and the address running down, the reference's label by
// what is set, and the court's address spelt right.
TEST_F(COPEBill, ThePrintedCertificateIsPortraitWithItsBoxesAndTheCourtsAddress)
{
    struct TCase
    {
        const char* Solicitor;
        const char* Draftsman;
        const char* Label;
        const char* Value;
    };
    const TCase Cases[] = {
        {"SOL/1", "CD/2", "Solicitors Ref.", "SOL/1 CD/2"},
        {"", "CD/2", "Solicitors Ref.", "CD/2"},
        {"SOL/1", "", "Solicitors Ref.", "SOL/1"},
        {"", "", "Reference", ""},
    };
    Bill->CaseDetails()->SetSCCORef(u"SC-5"_s);
    TJBillExportOptions* EP = T->ExportOptions()->JBillEP();
    for (const TCase& C : Cases) {
        // Each case runs the whole print export, so the writer must start empty or the search
        // below would find the first case's certificate.
        Src.Fresh();
        SetPhrase(EP->FSSolicitorRef(), C.Solicitor);
        SetPhrase(EP->FSDraftsmanRef(), C.Draftsman);
        // The whole driver runs and not just the certificate's writer, because the driver is what
        // puts the page into a portrait section of its own.
        T->RTFExport(Doc);
        const TRTFDocument D = Read();
        ASSERT_GE(D.Sections.size(), 2);
        EXPECT_FALSE(D.Sections.last().Landscape);
        EXPECT_EQ(D.Sections.last().PaperWidth, 11907);
        const QList<TRTFRow> Rows = D.Rows();
        // Gives the index of the first row that starts with the text, or -1. The cast keeps both
        // returns of the lambda at one type.
        auto Find = [&](const QString& First) {
            for (qsizetype i = 0; i < Rows.size(); ++i)
                if (Rows[i].Text().startsWith(First))
                    return i;
            return qsizetype(-1);
        };
        const qsizetype Top = Find(u"FINAL COSTS CERTIFICATE"_s);
        ASSERT_GE(Top, 0) << C.Label;
        EXPECT_EQ(Rows[Top + 1].Texts(), QStringList({{}, {}, u"S.C.C.O. Ref:"_s, u"SC-5"_s}));
        // The rows are taken by their distance from the heading, so a row added to the certificate
        // moves every index from here on.
        const TRTFRow& Patient = Rows[Top + 4];
        const TRTFRow& Address = Rows[Top + 5];
        const TRTFRow& Reference = Rows[Top + 6];
        EXPECT_EQ(Patient.Texts().mid(2), QStringList({u"Patient/Donor"_s, Doc->ProtectedParties()}));
        // 'f' marks the first cell of a vertical merge and 'm' one that continues it. The
        // right-hand label runs from the patient's row into the address row, while the left-hand
        // address runs from its own row into the reference row, so the two merges overlap by one
        // row.
        EXPECT_EQ(Patient.Cells[2].VMerge, 'f');
        EXPECT_EQ(Address.Cells[2].VMerge, 'm');
        EXPECT_EQ(Address.Cells[0].VMerge, 'f');
        EXPECT_EQ(Reference.Cells[0].VMerge, 'm');
        EXPECT_EQ(Reference.Texts().mid(2), QStringList({QString::fromUtf8(C.Label), QString::fromUtf8(C.Value)}))
            << C.Solicitor << "|" << C.Draftsman;
        EXPECT_EQ(Reference.Edges(), QList<int>({3970, 4360, 6800, 9920}));
        EXPECT_TRUE(D.Text.contains(u"In accordance with "_s + Doc->AssessmentAuthoritiesStr(T.get(), u"dd/mm/yyyy"_s)));
        EXPECT_TRUE(D.Text.contains(u"Royal Courts of Justice, Strand"_s));
        EXPECT_TRUE(D.Text.contains(u"between 10.00 a.m. and 4.30 p.m. Monday"_s));
    }
}

// ---- Bill summary ------------------------------------------------------------------

// The workbook's summary takes the assessment fee into B9 and C9 and,
// worked out, claims the bill's own figures; without case details the
// sheet stays as shipped.
TEST_F(COPEBill, TheWorkbookSummaryAddsTheAssessmentFeeToTheBillsFigures)
{
    Bill->CaseDetails()->SetNOCCourtFee(Money("255"));
    for (const auto& [ID, Rate] : {std::pair{"AB", "250"}, std::pair{"CD", "180"}}) {
        auto* M = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
        M->SetID(QString::fromLatin1(ID));
        M->SetRate(Money(Rate));
    }
    // 90 minutes at 250.00 are 375 and 30 minutes at 180.00 are 90, so profit costs are 465. VAT
    // on them is 93, and with 20 on the disbursement it is 113. With the disbursement of 100 the
    // bill comes to 678, and the fee of 255 makes the grand total 933.
    AddWork(90, "250");
    TJBillSchItem* Other = AddWork(30, "180");
    Other->SetFeeEarner(u"CD"_s);
    Other->Calculate();
    AddDisbursement("100", "20");
    S->Calculate(false, dtFiles);
    // Makes sure there are disbursements to claim; with none, the check on that row would compare
    // nothing with nothing.
    ASSERT_TRUE(S->TotalDisbs() > Currency());
    // The summary is worked out from the bill detail, and that in turn from the fee earners' and
    // parts' rates, so all of these sheets are filled before the recalculation.
    T->ExportFeeEarnersXLS(Doc);
    T->ExportPartsXLS(Doc);
    T->ExportBillDetailXLS(Doc);
    T->ExportBillSummaryXLS(Doc);
    const int Number = TCOPEBillTemplate::csBillSummary;
    EXPECT_DOUBLE_EQ(Sheet(Number).Value(9, 2).Number(), 255.0);
    EXPECT_DOUBLE_EQ(Sheet(Number).Value(9, 3).Number(), 255.0);
    EXPECT_EQ(kr::CalculateFormulas(Src.XLS->Workbook()), 0);
    auto Figure = [&](int Row, int Col) { return Sheet(Number).Value(Row, Col).Result().Number(); };
    EXPECT_NEAR(Figure(5, 2), S->ActualProfit().ToDouble(), 1e-9);
    EXPECT_NEAR(Figure(6, 2), S->VatTotal().ToDouble(), 1e-9);
    EXPECT_NEAR(Figure(7, 2), S->TotalDisbs().ToDouble(), 1e-9);
    EXPECT_NEAR(Figure(10, 2), (S->GrandTotal() + Money("255")).ToDouble(), 1e-9);
    EXPECT_NEAR(Figure(10, 3), Figure(10, 2), 1e-9) << "allowed starts as claimed";

    TJBill Lone;
    // Opened afresh, as B9 and C9 would otherwise still hold the 255 written above.
    OpenWorkbook();
    T->ExportBillSummaryXLS(&Lone);
    EXPECT_TRUE(Sheet(Number).Value(9, 2).IsEmpty());
    EXPECT_TRUE(Sheet(Number).Value(9, 3).IsEmpty());
}

// The printed summary: the figures claimed with the fee by the case, red
// side lines double where the columns part, the heavier lines about the
// totals, and the allowed column blank.
TEST_F(COPEBill, ThePrintedSummaryClaimsTheFiguresWithTheFeeByTheCase)
{
    AddWork(90, "250");
    AddDisbursement("100", "20");
    S->Calculate(false, dtFiles);
    // The two VAT figures must differ, or the page could state the VAT on profit costs alone and
    // still pass. Here they are 95 and 75.
    ASSERT_NE(S->VatTotal(), S->ActualProfitVat()) << "VAT on the disbursement too";
    ASSERT_EQ(S->ActualProfit() + S->VatTotal() + S->TotalDisbs(), S->GrandTotal());
    Bill->CaseDetails()->SetNOCCourtFee(Money("255"));
    TJBill Lone;
    struct TCase
    {
        const char* Name;
        TJBill* Bill;
        const char* Fee;   // as printed
        // The amount expected to be added to the total; zero for a bill without case details,
        // whose fee cell is printed empty and not as 0.00.
        Currency Counted;  // in the grand total
    };
    for (const TCase& C : {TCase{"case details", Doc, "255.00", Money("255")}, TCase{"none", &Lone, "", Currency()}}) {
        Src.Fresh();
        T->ExportBillSummaryRTF(C.Bill);
        const TJBillSchedules* CS = C.Bill->Schedules();
        const TRTFDocument D = Read();
        const QList<TRTFRow> Rows = D.Rows();
        ASSERT_GE(Rows.size(), 9) << C.Name;
        EXPECT_EQ(Rows[0].Text(), u"Bill Summary"_s);
        QStringList Lines;
        // Seven rows, from the column headings down to the grand total.
        for (int i = 2; i <= 8; ++i)
            Lines << Rows[i].Texts().join(u'|');
        // Each line ends with a bar because the allowed column is there but empty, for the
        // assessor to fill in.
        EXPECT_EQ(Lines, QStringList({u"|Claimed|Allowed"_s, u"Profit Costs|"_s + CS->ActualProfitStr() + u'|',
                                      u"VAT|"_s + CS->VatTotalStr() + u'|',
                                      u"Disbursements|"_s + CS->TotalDisbsStr() + u'|',
                                      u"Total|"_s + CS->GrandTotalStr() + u'|',
                                      u"Assessment Fee|"_s + QString::fromUtf8(C.Fee) + u'|',
                                      u"Grand Total|"_s + FormatMoneyPattern(CS->GrandTotal() + C.Counted, QString(), 0) +
                                          u'|'}))
            << C.Name;
        const TRTFRow& Profit = Rows[3];
        EXPECT_EQ(Profit.Edges(), QList<int>({2830, 4530, 6240}));
        // Colours carry red in the lowest byte, so 0x0000FF is red.
        EXPECT_EQ(Profit.Cells[0].Left.Colour, D.ColourIndex(0x0000FF)) << "red side lines";
        EXPECT_EQ(Profit.Cells[0].Right.Style, u"db"_s);
        EXPECT_EQ(Profit.Cells[1].Left.Style, u"db"_s);
        EXPECT_EQ(Profit.Cells[1].Right.Style, u"s"_s);
        EXPECT_EQ(Profit.Cells[2].Right.Style, u"db"_s);
        // The heavier lines are 30 wide against 15 for an ordinary one. The line between the fee
        // and the grand total is set on both rows that share it, and both sides are checked.
        EXPECT_EQ(Rows[6].Cells[1].Bottom.Width, 30) << "under the total";
        EXPECT_EQ(Rows[7].Cells[1].Bottom.Width, 30) << "under the fee";
        EXPECT_EQ(Rows[8].Cells[1].Top.Width, 30) << "over the grand total";
        EXPECT_EQ(Profit.Cells[1].Bottom.Width, 15);
        EXPECT_TRUE(D.Text.contains(u"Provisionally assessed:"_s));
        EXPECT_EQ(Rows.last().Height, 500);
    }
}

// ---- Fee earners and parts pages ---------------------------------------------------

TEST_F(COPEBill, ThePrintedFeeEarnersCarryTheAssessorsColumnAndBox)
{
    auto* M = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
    M->SetID(u"AB"_s);
    // The angle brackets must come through to the page unchanged.
    M->SetName(u"Ann <Bee>"_s);
    M->SetStatus(u"Partner"_s);
    M->SetGrade(u"A"_s);
    M->SetFurtherInfo(u"Deputyship lead"_s);
    M->SetRate(Money("250"));
    M->SetRateFrom(u"01/04/2023"_s);
    TShaded Shaded;
    Shaded.ExportFeeEarnersRTF(Doc);
    const TRTFDocument D = Read();
    const QList<TRTFRow> Rows = D.Rows();
    ASSERT_EQ(Rows.size(), 6);
    EXPECT_EQ(Rows[0].Text(), u"Fee Earners & Rates"_s);
    // Read with red in the lowest byte: red DA, green EE and blue F3, a pale blue.
    const int Blue = D.ColourIndex(0xF3EEDA);
    EXPECT_EQ(Rows[1].Texts(), QStringList({{}, u"Assessor's Comments"_s, {}}));
    EXPECT_EQ(Rows[1].Cells[1].Shading, Blue);
    // Only the middle cell is boxed: its neighbours draw just the side that touches it, which
    // gives the heading its frame without lines further out.
    EXPECT_TRUE(Rows[1].Cells[0].Right.On && !Rows[1].Cells[0].Left.On);
    EXPECT_TRUE(Rows[1].Cells[2].Left.On && !Rows[1].Cells[2].Right.On);
    EXPECT_EQ(Rows[2].Height, 1000);
    // Eight edges for the eight columns. Headings and fee earner rows must share them, or the
    // columns would not line up.
    const QList<int> Edges{900, 2950, 4950, 5750, 8050, 9020, 10950, 15080};
    EXPECT_EQ(Rows[4].Edges(), Edges);
    EXPECT_EQ(Rows[4].Texts().first(), u"FE"_s);
    // The fee earners' headings ask for table 0's shading, so the base colour comes back without
    // anything added.
    EXPECT_EQ(Rows[4].Cells[0].Shading, D.ColourIndex(0x102030));
    EXPECT_EQ(Rows[5].Edges(), Edges);
    EXPECT_EQ(Rows[5].Texts(), QStringList({u"AB"_s, u"Ann <Bee>"_s, u"Partner"_s, u"A"_s, u"Deputyship lead"_s,
                                            M->RateStr(), u"01/04/2023"_s, QString()}));
    EXPECT_EQ(Rows[5].Cells[7].Shading, Blue);
}

TEST_F(COPEBill, ThePrintedPartsListTheirRatesOrOneEmptyRow)
{
    struct TCase
    {
        const char* Name;
        bool Parts;
        QStringList Row;
    };
    // The case with a part has to come first, as the second one clears the part references and
    // nothing puts them back.
    const TCase Cases[] = {{"one part", true, {}}, {"none", false, {{}, {}, {}}}};
    for (const TCase& C : Cases) {
        Src.Fresh();
        if (!C.Parts)
            S->PartRefs()->Clear();
        else
            S->PartRef(0)->SetDescription(u"Deputyship & sale"_s);
        TShaded Shaded;
        Shaded.ExportPartsRTF(Doc);
        const TRTFDocument D = Read();
        const QList<TRTFRow> Rows = D.Rows();
        // The title, the headings and one row in both cases: a bill without parts still gets an
        // empty row, so that the table is not headings alone.
        ASSERT_EQ(Rows.size(), 3) << C.Name;
        EXPECT_EQ(Rows[0].Text(), u"Parts"_s);
        EXPECT_EQ(Rows[1].Texts(), QStringList({u"Part ID"_s, u"Description"_s, u"VAT Rate"_s}));
        EXPECT_EQ(Rows[1].Cells[0].Shading, D.ColourIndex(0x102031));
        EXPECT_EQ(Rows[2].Edges(), QList<int>({1360, 11880, 12958}));
        const QStringList Expected = C.Parts ? QStringList({S->PartRef(0)->PartNoStr(), u"Deputyship & sale"_s,
                                                            S->PartRef(0)->VatRateStrEx()})
                                             : C.Row;
        EXPECT_EQ(Rows[2].Texts(), Expected) << C.Name;
        EXPECT_TRUE(Rows[2].Cells[2].Top.On) << C.Name;
    }
}

// ---- Background -----------------------------------------------------------------

// The estimate and the assets in their boxes; the narrative a line a row
// from B13 in the workbook and a row each in print, its data text escaped.
TEST_F(COPEBill, TheBackgroundWritesTheNarrativeALineARow)
{
    struct TCase
    {
        const char* Name;
        QString Narrative;
        QStringList Lines;
    };
    // The text mixes both kinds of line break, and has braces and a backslash, which are control
    // characters in RTF. They must read back as typed from the workbook and from the page.
    const TCase Cases[] = {
        {"three lines", u"First {line}\nSecond \\ line\r\nThird"_s, {u"First {line}"_s, u"Second \\ line"_s, u"Third"_s}},
        {"empty", QString(), {}},
    };
    for (const TCase& C : Cases) {
        OpenWorkbook();
        Src.Fresh();
        Bill->SetNarrative(C.Narrative);
        T->ExportBackgroundXLS(Doc);
        const int Number = TCOPEBillTemplate::csBackground;
        EXPECT_DOUBLE_EQ(Sheet(Number).Value(9, 2).Number(), Doc->OPGEstimate().ToDouble()) << C.Name;
        EXPECT_EQ(Sheet(Number).Format(9, 2).NumberFormat, u"\"\u00a3\"#,##0.00"_s) << C.Name;
        // Looks one row past the three lines. Beyond the end of the list value() gives an empty
        // string, so this also checks that nothing more is written, and for the empty narrative
        // that all four rows are blank.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Text(Number, 13 + k, 2), C.Lines.value(k)) << C.Name << " line " << k;

        T->ExportBackgroundRTF(Doc);
        const QList<TRTFRow> Rows = Read().Rows();
        // Seven rows come before the narrative, and then one for each of its lines, none when it
        // is empty.
        ASSERT_EQ(Rows.size(), 7 + C.Lines.size()) << C.Name;
        EXPECT_EQ(Rows[0].Text(), u"Background Information"_s);
        EXPECT_EQ(Rows[2].Height, 1000);
        EXPECT_EQ(Rows[4].Text(), Doc->OPGEstimateCurrStr());
        QStringList Printed;
        for (qsizetype i = 7; i < Rows.size(); ++i)
            Printed << Rows[i].Cells[0].Text();
        EXPECT_EQ(Printed, C.Lines) << C.Name;
    }
}

// ---- Parties and chronology ---------------------------------------------------

TEST_F(COPEBill, NextPartyFieldTakesTheListApartAtEachBar)
{
    struct TCase
    {
        QString List;
        QStringList Fields;
    };
    const TCase Cases[] = {
        {u"Deputy|Ann Bee|Attorney|Cy Dee|"_s, {u"Deputy"_s, u"Ann Bee"_s, u"Attorney"_s, u"Cy Dee"_s}},
        {u"Deputy|Ann Bee"_s, {u"Deputy"_s, u"Ann Bee"_s}},
        {u"||Name|"_s, {QString(), QString(), u"Name"_s}},
        {QString(), {}},
    };
    for (const TCase& C : Cases) {
        QString List = C.List;
        QStringList Fields;
        // Each call takes the first field and its bar off the front of List, and that is what ends
        // the loop. "||Name|" goes to "|Name|", then to "Name|", and then to an empty string,
        // giving two empty fields and "Name". A bar at the end adds no further field, and a last
        // field without one takes what is left.
        while (!List.isEmpty())
            Fields << TCOPEBillTemplate::NextPartyField(List);
        EXPECT_EQ(Fields, C.Fields) << C.List.toStdString();
    }
}

// With no party but the protected one the parties block is empty, and
// the chronology's heading follows one empty row after the parties'.
TEST_F(COPEBill, APartiesSheetWithOnlyTheProtectedPartyKeepsItsHeadings)
{
    // States what the rest depends on: a party in the list would push the chronology's heading
    // down from row 6.
    ASSERT_TRUE(Doc->NonProtectedParties().isEmpty()) << "the fixture's matter has only the protected party";
    T->ExportPartiesXLS(Doc);
    const int Number = TCOPEBillTemplate::csParties;
    EXPECT_EQ(Text(Number, 3, 2), u"Party"_s);
    EXPECT_EQ(Text(Number, 3, 3), u"Name & Representative"_s);
    EXPECT_TRUE(Text(Number, 5, 2).isEmpty());
    EXPECT_EQ(Text(Number, 6, 2), u"Date"_s);
    EXPECT_EQ(Text(Number, 6, 3), u"Details"_s);
    T->ExportPartiesRTF(Doc);
    QStringList Lines;
    for (const TRTFRow& R : Read().Rows())
        Lines << R.Texts().join(u'|');
    // These six rows are the whole page when there are neither parties nor chronology entries; the
    // tests below build on that count.
    EXPECT_EQ(Lines, QStringList({u"|PARTIES & CHRONOLOGY (where required)"_s, u"|"_s, u"Party|Name & Representative"_s,
                                  u"|"_s, u"Date|Details"_s, u"|"_s}));
}

// Each other party of the matter on a row of its own from two below the
// heading, status then name, the chronology's heading one empty row
// after them; in print the same, the names escaped as they go in.
TEST_F(COPEBill, TheOtherPartiesOfTheMatterStandARowEach)
{
    TMatter* M = Bill->CaseDetails()->Matter();
    // The protected party must be left out of the list. The third party has no type at all and is
    // still listed, so being left out depends on being protected and not on lacking a role.
    const struct
    {
        const char* Status;
        const char* Name;
        TCasePartyType Type;
    } Parties[] = {{"Protected Party", "Margaret Holt", cptProtected},
                   {"Applicant", "Daniel {Holt}", cptReceiving},
                   {"Respondent", "Sarah Holt \\ Trustee", cptNone}};
    for (const auto& P : Parties) {
        auto* Party = static_cast<TCaseParty*>(M->Parties()->Add(nullptr, -1));
        Party->SetStatus(QString::fromUtf8(P.Status));
        Party->SetPartyName(QString::fromUtf8(P.Name));
        Party->SetCasePartyType(P.Type);
    }
    T->ExportPartiesXLS(Doc);
    const int Number = TCOPEBillTemplate::csParties;
    QStringList Rows;
    // Parties start on row 5, and each one moves the chronology's heading down a row from row 6,
    // so two parties put it on row 8.
    for (int r = 3; r <= 8; ++r)
        Rows << Text(Number, r, 2) + u'|' + Text(Number, r, 3);
    EXPECT_EQ(Rows, QStringList({u"Party|Name & Representative"_s, u"|"_s, u"Applicant|Daniel {Holt}"_s,
                                 u"Respondent|Sarah Holt \\ Trustee"_s, u"|"_s, u"Date|Details"_s}));
    // The block grows into rows next to a heading, whose bold format must not be carried over to
    // the names.
    EXPECT_FALSE(Sheet(Number).Format(5, 2).Bold) << "a party's row is not a heading";
    T->ExportPartiesRTF(Doc);
    QStringList Lines;
    for (const TRTFRow& R : Read().Rows())
        Lines << R.Texts().join(u'|');
    EXPECT_EQ(Lines, QStringList({u"|PARTIES & CHRONOLOGY (where required)"_s, u"|"_s, u"Party|Name & Representative"_s,
                                  u"Applicant|Daniel {Holt}"_s, u"Respondent|Sarah Holt \\ Trustee"_s, u"|"_s,
                                  u"Date|Details"_s, u"|"_s}));
}

// The chronology's lines stand on every second row from two below its
// heading, the date a date value and the notes the cell's comment; in
// print each line is followed by an empty row.
TEST_F(COPEBill, TheChronologyStandsOnEverySecondRow)
{
    // The chronology's entries are kept in a list of the schedules, apart from the work, but each
    // is still made for a part and takes the next running number.
    TJBillPart* Part = ExportPart();
    for (const char* Date : {"02/01/2024", "09/02/2024"}) {
        auto* L = S->Chronology()->Append(
            std::make_unique<TJBillSchItem>(Part, ++Natural, S->Chronology(), dtFiles));
        L->Date()->SetDateStr(QString::fromLatin1(Date));
        L->SetDescription(u"Order made"_s);
        L->NotesRef() << u"See bundle"_s;
    }
    T->ExportPartiesXLS(Doc);
    const int Number = TCOPEBillTemplate::csParties;
    const kr::TWorksheet& P = Sheet(Number);
    EXPECT_EQ(Text(Number, 6, 2), u"Date"_s);
    // There are no other parties here, so the heading is on row 6 and the entries follow on rows 8
    // and 10.
    for (const int Row : {8, 10}) {
        EXPECT_EQ(P.Value(Row, 2).Kind(), TXLValueKind::Date) << Row;
        EXPECT_EQ(Text(Number, Row, 3), u"Order made"_s) << Row;
        EXPECT_EQ(P.Format(Row, 2).NumberFormat, u"dd/mm/yyyy"_s);
        EXPECT_EQ(P.Comment(Row, 3), u"See bundle"_s);
    }
    EXPECT_TRUE(P.Value(9, 2).IsEmpty());
    T->ExportPartiesRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    // The six rows of an empty page and two for each entry, the entry itself and the blank row
    // after it.
    ASSERT_EQ(Rows.size(), 10);
    EXPECT_EQ(Rows[6].Texts(), QStringList({u"02/01/2024"_s, u"Order made"_s}));
    EXPECT_EQ(Rows[7].Texts(), QStringList({QString(), QString()}));
    EXPECT_EQ(Rows[8].Texts().first(), u"09/02/2024"_s);
}

// ---- Summaries -------------------------------------------------------------------

namespace {

// Five lines: two grades under one activity and a third activity; the
// communications with two outside parties, one of them by two activities.
class COPSummaries : public COPEBill
{
protected:
    void SetUp() override
    {
        COPEBill::SetUp();
        struct TLine
        {
            const char* Activity;
            const char* Grade;
            const char* Party;
            int PartyOrder;
            int Minutes;
            const char* Rate;
        };
        // The activity, grade, party and party order are what the summaries group by. The line
        // without a party counts towards activities and grades but not communications. The fifth
        // line shares its activity and grade with the first but not its party, so it merges with
        // it in one summary and stands apart in another.
        for (const TLine& L : {TLine{"C01", "Partner", "Harbour Ltd", 1, 60, "200"},
                               TLine{"C01", "Trainee", "Harbour Ltd", 1, 30, "100"},
                               TLine{"C09", "Partner", "", 0, 30, "200"},
                               TLine{"C02", "Partner", "Harbour Ltd", 1, 6, "200"},
                               TLine{"C01", "Partner", "Quay & Co", 2, 12, "200"}}) {
            TJBillSchItem* Line = AddWork(L.Minutes, L.Rate);
            Line->SetActivityCode(QString::fromLatin1(L.Activity));
            Line->SetCategoryName(QString::fromLatin1(L.Grade));
            Line->SetPartyName(QString::fromUtf8(L.Party));
            Line->SetPartyOrder(L.PartyOrder);
            // Worked out again now that the line has its activity, grade and party, before the
            // schedules gather the lines into the summaries.
            Line->Calculate();
        }
        S->Calculate(false, dtFiles);
        // C01, C02 and C09 for the activities, the two named parties for communications and the
        // two grades. The tests below index these groups, so a wrong count must stop here.
        ASSERT_EQ(S->ActivitySummary()->Count(), 3);
        ASSERT_EQ(S->CommsSummary()->Count(), 2);
        ASSERT_EQ(S->FESummary()->Count(), 2);
    }
    QString ActivityOf(int Group) const
    {
        // The name is taken from the summary itself, so the expected rows do not spell out what an
        // activity code is called.
        return static_cast<TExportingSummaryItem*>(S->ActivitySummary()->GetItem(Group))->ActivityName();
    }
    QString CommsActivityOf(int Group, int Item) const
    {
        // A group of the communications summary is one outside party, and the items inside it are
        // that party's activities.
        auto* G = static_cast<TExportingSummaryItem*>(S->CommsSummary()->GetItem(Group));
        return static_cast<TExportingSummaryItem*>(G->Items()->GetItem(Item))->ActivityName();
    }

    // A row of a summary: its texts and numbers by column from A, and
    // which cells are bold.
    struct TRow
    {
        int Row;
        QStringList Labels; // columns A and B
        QList<double> Figures; // from column C
        QList<int> BoldCols;
    };
    void ExpectRows(int Number, const QList<TRow>& Rows, const char* Name) const
    {
        const kr::TWorksheet& W = Sheet(Number);
        for (const TRow& R : Rows) {
            EXPECT_EQ(QStringList({Text(Number, R.Row, 1), Text(Number, R.Row, 2)}), R.Labels) << Name << " row " << R.Row;
            for (int i = 0; i < R.Figures.size(); ++i)
                EXPECT_NEAR(W.Value(R.Row, 3 + i).Number(), R.Figures[i], 1e-9) << Name << " row " << R.Row << " col " << 3 + i;
            // Checks the weight of every cell from column A to the last figure, so a cell that is
            // wrongly bold fails as well as one that is wrongly plain.
            for (int Col = 1; Col <= 2 + int(R.Figures.size()); ++Col)
                EXPECT_EQ(W.Format(R.Row, Col).Bold, R.BoldCols.contains(Col)) << Name << " row " << R.Row << " col " << Col;
        }
    }
    // True only if each run with visible text is bold and there is at least one. An empty cell is
    // therefore reported as not bold, which is why the printed test skips labels that are empty.
    static bool IsBold(const kr::test::TRTFCell& Cell)
    {
        bool Any = false;
        for (const auto& P : Cell.Paras)
            for (const auto& Run : P.Runs)
                if (!Run.Text.trimmed().isEmpty()) {
                    if (!Run.Bold)
                        return false;
                    Any = true;
                }
        return Any;
    }
};

// The activity and grade summaries hold the fee earners' work alone: a
// disbursement, counsel's fees and the note of a part's limit add no row
// of their own, nor anything to the totals.
TEST_F(COPSummaries, LinesWithoutProfitCostsStayOutOfTheActivityAndGradeSummaries)
{
    // Taken before the extra lines are added, so that the totals can be compared with themselves
    // afterwards.
    const Currency Profit = S->ActivitySummaryTotalProfit(), Vat = S->ActivitySummaryTotalProfitVat();
    const Currency GradeProfit = S->FESummaryTotalProfit();
    AddDisbursement("100", "20");
    TJBillSchItem* Counsel = NewLine(ewtCounselDisb, "20");
    Counsel->SetPartRefID(0);
    // A grade that no other line has: if counsel's fees were counted, this would show as a third
    // grade.
    Counsel->SetCategoryName(u"Counsel"_s);
    Counsel->SetCounsel(Money("300"));
    Counsel->Calculate();
    TJBillSchItem* Limit = NewLine(ewtProfit, "20");
    Limit->SetPartRefID(0);
    Limit->SetIsCOPLimitation(true);
    Limit->Calculate();
    S->Calculate(false, dtFiles);
    EXPECT_EQ(S->ActivitySummary()->Count(), 3);
    for (int g = 0; g < S->ActivitySummary()->Count(); ++g)
        EXPECT_FALSE(ActivityOf(g).isEmpty()) << "group " << g;
    EXPECT_EQ(S->FESummary()->Count(), 2);
    EXPECT_EQ(S->CommsSummary()->Count(), 2);
    EXPECT_EQ(S->ActivitySummaryTotalProfit(), Profit);
    EXPECT_EQ(S->ActivitySummaryTotalProfitVat(), Vat);
    EXPECT_EQ(S->FESummaryTotalProfit(), GradeProfit);
}

// A saved workbook leaves the three summary sheets as generated; the
// print version always has them.
TEST_F(COPSummaries, ASavedWorkbookKeepsTheGeneratedSheetsWhileThePrintHasThem)
{
    Doc->SetWantXLSSummaries(false);
    T->ExportActivitySummaryXLS(Doc);
    T->ExportCommsSummaryXLS(Doc);
    T->ExportGradeSummaryXLS(Doc);
    for (const int Number : {8, 9, 10}) {
        // Goes well past the two prepared rows, so a group written below the table would be
        // noticed too.
        for (int r = 4; r <= 12; ++r)
            for (int c = 1; c <= 8; ++c)
                EXPECT_TRUE(Sheet(Number).Value(r, c).IsEmpty()) << "sheet " << Number << " row " << r << " col " << c;
        ASSERT_EQ(Sheet(Number).Tables().size(), 1);
        EXPECT_EQ(Sheet(Number).Tables().first().Range.Bottom, 5) << "the two prepared rows";
    }
    // The three pages follow one another in the same print writer, so a single read finds all
    // three titles.
    T->ExportActivitySummaryRTF(Doc);
    T->ExportCommsSummaryRTF(Doc);
    T->ExportGradeSummaryRTF(Doc);
    const QString Printed = Read().Text;
    for (const QString& Title : {u"SUMMARY BY ACTIVITY"_s, u"SUMMARY OF COMMUNICATIONS"_s, u"SUMMARY BY FEE EARNER GRADE"_s})
        EXPECT_TRUE(Printed.contains(Title)) << Title.toStdString();
}

// A group with a subtotal keeps its rows in normal weight and follows them
// with a bold subtotal; a group without shows its rows in bold. Every row
// repeats its claimed figures as allowed.
TEST_F(COPSummaries, TheWorkbookSummariesGroupTheirRowsWithSubtotalsOrInBold)
{
    Doc->SetWantXLSSummaries(true);
    T->ExportActivitySummaryXLS(Doc);
    T->ExportCommsSummaryXLS(Doc);
    T->ExportGradeSummaryXLS(Doc);
    // The columns that are bold in a subtotal, a total or a group standing alone: the label in A
    // and the figures in C to F. Column B, the item's label, stays plain.
    const QList<int> Bold = {1, 3, 4, 5, 6};
    // The first row joins two lines of one activity and grade: 60 and 12 minutes at 200.00 are 200
    // and 40, so 240 with VAT of 48. The trainee's 30 minutes at 100.00 add 50, giving the
    // subtotal of 290. The activities of 20 and 100 have one row each and no subtotal, and
    // everything comes to 410.
    ExpectRows(8,
               {{4, {ActivityOf(0), u"Partner"_s}, {240, 48, 240, 48}, {}},
                {5, {QString(), u"Trainee"_s}, {50, 10, 50, 10}, {}},
                {6, {ActivityOf(0) + u" Total"_s, QString()}, {290, 58, 290, 58}, Bold},
                {7, {ActivityOf(1), u"Partner"_s}, {20, 4, 20, 4}, Bold},
                {8, {ActivityOf(2), u"Partner"_s}, {100, 20, 100, 20}, Bold},
                {9, {u"Grand Total"_s, QString()}, {410, 82, 410, 82}, Bold}},
               "by activity");
    // The table starts with rows 4 and 5 prepared. Six rows are written, so it grows by four and
    // ends on row 9.
    EXPECT_EQ(Sheet(8).Tables().first().Range.Bottom, 9) << "grown by the six rows less the two prepared";
    // The first party's 60 and 30 minutes under one activity make 1.5 hours and 250, and the 6
    // minutes under the other 0.1 hours and 20. The second party has 0.2 hours and 40. The total
    // of 310 is 100 short of the activities' 410, which is the line without a party.
    ExpectRows(9,
               {{4, {u"Harbour Ltd"_s, CommsActivityOf(0, 0)}, {1.5, 250, 1.5, 250}, {}},
                {5, {QString(), CommsActivityOf(0, 1)}, {0.1, 20, 0.1, 20}, {}},
                {6, {u"Harbour Ltd Total"_s, QString()}, {1.6, 270, 1.6, 270}, Bold},
                {7, {u"Quay & Co"_s, CommsActivityOf(1, 0)}, {0.2, 40, 0.2, 40}, Bold},
                {8, {u"Grand Total"_s, QString()}, {1.8, 310, 1.8, 310}, Bold}},
               "communications");
    // The partner's 60, 30, 6 and 12 minutes are 108, or 1.8 hours, and at 200.00 come to 360.
    // Grades have no items below them, so there are no subtotals and these rows stay plain.
    ExpectRows(10,
               {{4, {u"Partner"_s, u"Partner"_s}, {200, 200, 1.8, 360, 1.8, 360}, {}},
                {5, {u"Trainee"_s, u"Trainee"_s}, {100, 100, 0.5, 50, 0.5, 50}, {}}},
               "by grade");
    const kr::TWorksheet& Grades = Sheet(10);
    for (int Col = 1; Col <= 4; ++Col)
        EXPECT_TRUE(Grades.Value(6, Col).IsEmpty()) << "the grade total has no label, col " << Col;
    const double Totals[] = {2.3, 410, 2.3, 410};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Grades.Value(6, 5 + i).Number(), Totals[i], 1e-9) << "col " << 5 + i;
        EXPECT_TRUE(Grades.Format(6, 5 + i).Bold);
    }
    // The totals written must also match the schedules' own, and not just the sums worked out by
    // hand above.
    EXPECT_NEAR(Sheet(8).Value(9, 3).Number(), S->ActivitySummaryTotalProfit().ToDouble(), 1e-9);
    EXPECT_NEAR(Sheet(9).Value(8, 4).Number(), S->CommsSummaryTotalProfit().ToDouble(), 1e-9);
    EXPECT_NEAR(Grades.Value(6, 6).Number(), S->FESummaryTotalProfit().ToDouble(), 1e-9);
}

TEST_F(COPSummaries, AnEmptyGradeSummaryWritesItsTotalRowToRowFour)
{
    // Empties the summary only; the lines stay on the bill and are not calculated again.
    S->FESummary()->Clear();
    Doc->SetWantXLSSummaries(true);
    T->ExportGradeSummaryXLS(Doc);
    const kr::TWorksheet& Grades = Sheet(10);
    // The table grows by the rows written less the two prepared. With the total row alone that is
    // minus one, and it must not shrink the table: its end stays on row 5.
    EXPECT_EQ(Grades.Tables().first().Range.Bottom, 5) << "grown by minus one: unchanged";
    EXPECT_TRUE(Grades.Value(4, 1).IsEmpty());
    EXPECT_NEAR(Grades.Value(4, 6).Number(), S->FESummaryTotalProfit().ToDouble(), 1e-9);
    EXPECT_TRUE(Grades.Format(4, 6).Bold);
    EXPECT_TRUE(Grades.Value(5, 6).IsEmpty());
}

// In print: the same groups, the item's label never bold, the
// communications' grand total without a label.
TEST_F(COPSummaries, ThePrintedSummariesBoldWhatTheWorkbookDoes)
{
    struct TPrinted
    {
        QStringList Texts;
        // The weight is given for the group's label and for the figures separately, since the
        // communications' total has bold figures but no label to be bold.
        bool BoldLabel, BoldFigures;
    };
    struct TCase
    {
        const char* Name;
        // The page writer to run, held as a pointer to a member, so that one loop can check all
        // three pages.
        void (TCOPEBillTemplate::*Write)(TJBill*);
        QList<int> Edges;
        QStringList Headings;
        QList<TPrinted> Rows;
    };
    // Taken from the schedules' own formatting, so the printed total must follow it and is not
    // fixed here.
    const QString H = S->TotalStr(u"CommsSummaryTotalTimeFractionalHoursStr"_s);
    const TCase Cases[] = {
        {"by activity",
         &TCOPEBillTemplate::ExportActivitySummaryRTF,
         {5000, 6200, 7700, 9200},
         {u"Activity Name"_s, u"FE Grade Claimed"_s, u"Claimed Profit Costs"_s, u"Claimed VAT"_s},
         {{{ActivityOf(0), u"Partner"_s, u"240.00"_s, u"48.00"_s}, false, false},
          {{QString(), u"Trainee"_s, u"50.00"_s, u"10.00"_s}, false, false},
          {{ActivityOf(0) + u" Total"_s, QString(), u"290.00"_s, u"58.00"_s}, true, true},
          {{ActivityOf(1), u"Partner"_s, u"20.00"_s, u"4.00"_s}, true, true},
          {{ActivityOf(2), u"Partner"_s, u"100.00"_s, u"20.00"_s}, true, true},
          {{u"Grand Total"_s, QString(), u"410.00"_s, u"82.00"_s}, true, true}}},
        {"communications",
         &TCOPEBillTemplate::ExportCommsSummaryRTF,
         {3000, 6000, 7000, 9000},
         {u"External Party Name"_s, u"Activity Name"_s, u"Claimed Time"_s, u"Claimed Profit Costs"_s},
         {{{u"Harbour Ltd"_s, CommsActivityOf(0, 0), u"1.50"_s, u"250.00"_s}, false, false},
          {{QString(), CommsActivityOf(0, 1), u"0.10"_s, u"20.00"_s}, false, false},
          {{u"Harbour Ltd Total"_s, QString(), u"1.60"_s, u"270.00"_s}, true, true},
          {{u"Quay & Co"_s, CommsActivityOf(1, 0), u"0.20"_s, u"40.00"_s}, true, true},
          {{QString(), QString(), H, u"310.00"_s}, false, true}}},
        {"by grade",
         &TCOPEBillTemplate::ExportGradeSummaryRTF,
         {2000, 4000, 5000, 8000},
         {u"FE Grade Claimed"_s, u"FE Rate Claimed"_s, u"Claimed Time"_s, u"Claimed Profit Costs"_s},
         {{{u"Partner"_s, u"200.00"_s, u"1.80"_s, u"360.00"_s}, false, false},
          {{u"Trainee"_s, u"100.00"_s, u"0.50"_s, u"50.00"_s}, false, false},
          {{u"Grand Total"_s, QString(), u"2.30"_s, u"410.00"_s}, true, true}}},
    };
    TShaded Shaded;
    // Prepares the document for this template, as SetUp did it only for T.
    Shaded.SetTemplateVariables(Doc);
    for (const TCase& C : Cases) {
        Src.Fresh();
        (Shaded.*C.Write)(Doc);
        const TRTFDocument D = Read();
        const QList<TRTFRow> Rows = D.Rows();
        ASSERT_EQ(Rows.size(), 2 + C.Rows.size()) << C.Name;
        EXPECT_EQ(Rows[1].Texts(), C.Headings) << C.Name;
        EXPECT_EQ(Rows[1].Edges(), C.Edges) << C.Name;
        // The activity table asks for shading number 5 and the other two share number 8. The first
        // column's edge, 5000, is found only in the activity case and serves to tell them apart.
        EXPECT_EQ(Rows[1].Cells[0].Shading, D.ColourIndex(0x102030u + (C.Edges[0] == 5000 ? 5u : 8u))) << C.Name;
        for (qsizetype i = 0; i < C.Rows.size(); ++i) {
            const TRTFRow& R = Rows[2 + i];
            const TPrinted& P = C.Rows[i];
            EXPECT_EQ(R.Texts(), P.Texts) << C.Name << " row " << i;
            EXPECT_EQ(R.Edges(), C.Edges) << C.Name;
            EXPECT_EQ(R.Cells[2].Shading, 0) << C.Name;
            // An empty label has no text that could be bold, so its weight is not looked at.
            if (!P.Texts[0].isEmpty())
                EXPECT_EQ(IsBold(R.Cells[0]), P.BoldLabel) << C.Name << " row " << i;
            if (!P.Texts[1].isEmpty())
                EXPECT_FALSE(IsBold(R.Cells[1])) << C.Name << " row " << i << ": the item's label";
            EXPECT_EQ(IsBold(R.Cells[3]), P.BoldFigures) << C.Name << " row " << i;
        }
    }
}

} // namespace

// ---- Short form -------------------------------------------------------------------

namespace {

// A bill with two fee earners whose party work the export feeds to the
// document as the engine does: cleared, prepared by the template, then
// fed from the bill.
class COPShortForm : public COPEBill
{
protected:
    void SetUp() override
    {
        COPEBill::SetUp();
        // The categories are added before the fee earners, who point to them by index: the first
        // fee earner gets 0 and the second 1.
        for (const char* Grade : {"Grade A", "Grade B"}) {
            auto* Category = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
            Category->SetDescription(QString::fromLatin1(Grade));
        }
        for (const char* Name : {"Jane Smith", "Tom Brown"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(Bill->FeeEarners()->Count() - 1);
        }
        auto* Party = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
        Party->SetDescription(u"Deputy"_s);
        Pt = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Pt->SetDescription(u"Part one"_s);
        // Marks the part as one to go into the bill; Export later commits this choice and feeds
        // the work.
        Pt->Options()->ExportSettings()->Committed().JBillActualExportPart = 1;
        // Each of the part's rates is given the same preparation amount, so the expected figures
        // do not depend on which of them applies to an attendance.
        for (int R = 0; R < Pt->Rates()->Count(); ++R)
            static_cast<TRates*>(Pt->Rates()->ItemAt(R))->Preparation()->SetAmount(Money("240"));
        ASSERT_GT(Pt->PartyWork()->Count(), 0);
        Work = static_cast<TPartyWork*>(Pt->PartyWork()->ItemAt(0));
    }
    void Attend(int32_t Minutes, int32_t FeeEarner, const char* Date)
    {
        auto* A = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
        // The same class whose rate SetUp fills in; under another one the time would not be
        // charged at 240.00.
        A->SetRateClass(rcPreparation);
        A->SetTime(Minutes);
        // Counts the bill's fee earners from 0.
        A->SetWorkAssignmentIndex(FeeEarner);
        A->DateF()->SetDateStr(QString::fromLatin1(Date));
        A->SetDescription(u"Meeting the deputy"_s);
        // Any number but 0 would do: the short form's grouped lines must show 0, which would prove
        // nothing if the work had none to begin with.
        A->SetEntryNo(7);
    }
    // The document built for an export through Template.
    QList<TJBillSchItem*> Export(TCOPEBillTemplate& Template)
    {
        // Clears the lines of the export before, so pointers returned by an earlier call must not
        // be used once this one has started.
        Doc->Clear();
        Template.SetTemplateVariables(Doc);
        Bill->CommitExportParts(bekJBill, false);
        bool NotClaimed = false;
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
        QList<TJBillSchItem*> Lines;
        // Without a part to export the loop does not run and the list comes back empty.
        for (int I = 0; S->FirstExportPart() && I < S->FirstExportPart()->Items()->Count(); ++I)
            Lines << static_cast<TJBillSchItem*>(S->FirstExportPart()->Items()->GetItem(I));
        return Lines;
    }

    // Both of these point into Bill, which TearDown resets.
    TPart* Pt = nullptr;
    TPartyWork* Work = nullptr;
};

TEST_F(COPShortForm, TheProgramMakesItByItsClassName)
{
    RegisterEBillClasses();
    TExportingTemplateArgs Args;
    Args.TemplateName = u"Court of Protection Short Form E-Bill"_s;
    Args.Group = u"Electronic Bill Templates"_s;
    std::unique_ptr<TExportingTemplate> Made = kr::CreateTemplate(u"TCOPEShortFormTemplate"_s, Args);
    auto* C = dynamic_cast<TCOPEShortFormTemplate*>(Made.get());
    ASSERT_NE(C, nullptr) << "the class registers under its name";
    EXPECT_TRUE(C->IsForm());
    EXPECT_FALSE(C->WantEBillExport());
    EXPECT_EQ(C->XLSXTemplateName(Doc, false), u"COP-E Template.xlsx"_s);
    EXPECT_EQ(C->XLSXTemplateName(Doc, true), u"COP-E Template-P.xlsx"_s);
}

// The short form groups a part's work by fee earner and activity, its
// description counting the items, its time theirs together and no entry
// number; the detailed template that follows lists the same work item by
// item again. The totals are the same.
TEST_F(COPShortForm, TheShortFormThenTheDetailedTemplateOfOneBill)
{
    // The first fee earner has 30, 12 and 18 minutes, 60 together, and the second has 24, all
    // under one activity. The short form therefore gives two lines and the detailed template four.
    Attend(30, 0, "05/01/2024");
    Attend(12, 0, "06/01/2024");
    Attend(18, 0, "07/01/2024");
    Attend(24, 1, "08/01/2024");
    TCOPEShortFormTemplate Short(u"Court of Protection Short Form E-Bill"_s, u"Electronic Bill Templates"_s,
                                 QString(), false, true, false, true, false, QString());
    Short.ResetToDefault();
    struct TExpect
    {
        const char* Name;
        TCOPEBillTemplate* Template;
        QStringList Descriptions;
        QList<int32_t> Times;
        const char* TypeStr;
    };
    // The short form runs both before and after the detailed template on the same document, so
    // each has to set the grouping itself and cannot lean on what the other left.
    const TExpect Cases[] = {
        {"short form", &Short, {u"3 Personal Attendances"_s, u"1 Personal Attendance"_s}, {60, 24}, "Short Form"},
        {"detailed", T.get(), {u"Meeting the deputy"_s, u"Meeting the deputy"_s, u"Meeting the deputy"_s,
                               u"Meeting the deputy"_s}, {30, 12, 18, 24}, "Detailed"},
        {"short form again", &Short, {u"3 Personal Attendances"_s, u"1 Personal Attendance"_s}, {60, 24}, "Short Form"},
    };
    Currency Profit;
    for (const TExpect& C : Cases) {
        const QList<TJBillSchItem*> Lines = Export(*C.Template);
        QStringList Descriptions;
        QList<int32_t> Times;
        for (const TJBillSchItem* L : Lines) {
            Descriptions << L->DescriptionRTF();
            Times << L->Time();
            EXPECT_EQ(L->ActivityCode(), u"C01"_s) << C.Name;
            if (C.Template == &Short)
                EXPECT_EQ(L->EntryNo(), 0) << C.Name << ": a grouped line has no entry number";
        }
        EXPECT_EQ(Descriptions, C.Descriptions) << C.Name;
        EXPECT_EQ(Times, C.Times) << C.Name;
        EXPECT_EQ(S->GroupByActivity(), C.Template == &Short) << C.Name;
        EXPECT_TRUE(Doc->COPBillDescription().startsWith(QString::fromLatin1(C.TypeStr) + u" Bill of Costs of "_s))
            << C.Name << ": " << Doc->COPBillDescription().toStdString();
        // The first case sets the figure that the later ones are compared with; the amount itself
        // is checked after the loop.
        if (Profit.IsZero())
            Profit = S->ActualProfit();
        EXPECT_EQ(S->ActualProfit(), Profit) << C.Name << ": grouping leaves the totals as they are";
    }
    EXPECT_EQ(Profit, Money("336")) << "84 minutes at 240.00 an hour";
}

// The bill rounds each attendance of a procedural step to the penny:
// eleven of 7 minutes at 250.00 are 29.17 each, 320.87, where their 77
// minutes together are 320.83. The short form's one line claims the bill's
// figure, as the detailed template's eleven do.
TEST_F(COPShortForm, AGroupedLineClaimsTheBillsPence)
{
    // Replaces the 240.00 set in SetUp, at which 7 minutes are exactly 28.00 and would leave no
    // pence to round.
    for (int R = 0; R < Pt->Rates()->Count(); ++R)
        static_cast<TRates*>(Pt->Rates()->ItemAt(R))->Preparation()->SetAmount(Money("250"));
    // Leaves the new step as the only one on the part, so that its eleven attendances are all the
    // work there is to export.
    Pt->ProceduralSteps()->Clear();
    auto* Step = static_cast<TProceduralStep*>(Pt->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithoutCounsel);
    Step->DateF()->SetDateStr(u"02/03/2024"_s);
    for (int i = 0; i < 11; ++i) {
        auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
        A->SetRateClass(rcPreparation);
        A->SetTime(7);
        A->SetWorkAssignmentIndex(0);
    }
    TCOPEShortFormTemplate Short(u"Court of Protection Short Form E-Bill"_s, u"Electronic Bill Templates"_s,
                                 QString(), false, true, false, true, false, QString());
    Short.ResetToDefault();
    // All eleven have one fee earner and one kind of work, so they fall into a single line.
    ASSERT_EQ(Export(Short).size(), 1);
    EXPECT_EQ(S->ActualProfit(), Money("320.87"));
    // A fifth of 320.87 is 64.174. VAT rounded on each attendance, 5.83 eleven times, would give
    // 64.13 instead.
    EXPECT_EQ(S->ActualProfitVat(), Money("64.17"));
    ASSERT_EQ(Export(*T).size(), 11);
    EXPECT_EQ(S->ActualProfit(), Money("320.87"));
}

// A lump sum is claimed as it stands and timed work by its time: in the
// short form each lump sum keeps a line of its own, with its text and
// date, so that neither it nor the timed work drops out of the bill.
TEST_F(COPShortForm, ALumpSumKeepsALineOfItsOwn)
{
    Attend(30, 0, "05/01/2024");
    for (const char* Fee : {"400", "150"}) {
        auto* Lump = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
        Lump->SetRateClass(rcPreparation);
        Lump->SetWorkAssignmentIndex(0);
        // No time is set, so these can only be claimed by their amount. Grouped with the timed
        // work, they would have to be worked out either by time or as a sum, and one of the two
        // would be lost.
        Lump->SetLumpSum(Money(Fee));
        Lump->SetDescription(u"Agreed fee of "_s + QString::fromLatin1(Fee));
        Lump->DateF()->SetDateStr(u"06/01/2024"_s);
    }
    Attend(30, 0, "07/01/2024");
    TCOPEShortFormTemplate Short(u"Court of Protection Short Form E-Bill"_s, u"Electronic Bill Templates"_s,
                                 QString(), false, true, false, true, false, QString());
    Short.ResetToDefault();
    const QList<TJBillSchItem*> Lines = Export(Short);
    QStringList Descriptions;
    // The date is compared along with the text: the grouped line covers several days and has none,
    // while each lump sum keeps its own.
    for (const TJBillSchItem* L : Lines)
        Descriptions << L->DescriptionRTF() + u'|' + L->Date()->DateStr();
    // Sorted because the order of the lines is not what is being tested here.
    Descriptions.sort();
    EXPECT_EQ(Descriptions, QStringList({u"2 Personal Attendances|"_s, u"Agreed fee of 150|06/01/2024"_s,
                                         u"Agreed fee of 400|06/01/2024"_s}));
    EXPECT_EQ(S->ActualProfit(), Money("790")) << "the lump sums and an hour at 240.00";
    // The comma runs the export first and then reads the total it produced. It also clears the
    // document, so Lines must not be used after this point.
    const Currency Detailed = (Export(*T), S->ActualProfit());
    EXPECT_EQ(Detailed, Money("790"));
}

} // namespace
