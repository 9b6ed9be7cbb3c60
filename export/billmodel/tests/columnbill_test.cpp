// The column-bill base on its own: its defaults and stored layout
// settings, what Assign copies, the marking setters, the footers, the
// phase-summary table's columns and rows, the legal-aid summary, which
// disbursement lines a filter lets through, and the numbers a line writer
// takes in each numbering pass.

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/framework/tokenservices.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/tests/recordingcolumnbill.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// The text counts only together with the local flag, so the two are set as a pair.
void Say(TExportPhrase* Phrase, const char* Text)
{
    Phrase->SetPhrase(Q(Text));
    Phrase->SetUseLocal(true);
}

// Installs itself as the source of the RTF writer while it lives and puts the previous source back
// when it goes. Instances must therefore end in the reverse order of their making, which block
// scope gives. Writer is public so that a test can read the bytes afterwards.
class TestRTFSource final : public TExportRTFWriterSource
{
public:
    TestRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TestRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

// The hub's item counter as the line writers see it.
class TestNumbers final : public TExportNumberService
{
public:
    // Both counters are raised before they are read, so the first number handed out is 1 and the
    // current number before that is 0. Item and Schedule count apart, and tests read them directly
    // to see how many numbers were taken.
    TestNumbers() { FPrevious = InstallExportNumberService(this); }
    ~TestNumbers() override { InstallExportNumberService(FPrevious); }
    QString NextExportNumberStr() override { return QString::number(++Item); }
    QString CurrentExportNumberStr() const override { return QString::number(Item); }
    QString NextExportScheduleNumberStr() override { return QString::number(++Schedule); }
    QString CurrentExportScheduleNumberStr() const override { return QString::number(Schedule); }
    int Item = 0;
    int Schedule = 0;

private:
    TExportNumberService* FPrevious = nullptr;
};

// The test application is a fixture member, so it exists before a test body makes its first
// template and outlasts the locals of that body.
class ColumnBill : public ::testing::Test
{
protected:
    TTestKarvell Karvell;
};

TEST_F(ColumnBill, DefaultsAndTheStoredLayoutSettings)
{
    TRecordingColumnBill T;
    T.DefaultValues();
    EXPECT_EQ(T.ClassName(), Q("TColumnBill"));
    EXPECT_EQ(T.DefaultFontName(), Q("Times New Roman"));
    EXPECT_EQ(T.DefaultFontSize(), 24);
    EXPECT_EQ(T.PaperWidth(), 11907);
    EXPECT_EQ(T.PaperHeight(), 16834);
    EXPECT_EQ(T.LeftMargin(), 283);
    EXPECT_EQ(T.FooterMargin(), 283);
    EXPECT_EQ(T.CellPadding(), 57);
    EXPECT_EQ(T.DefaultLineColour(), 255u);
    EXPECT_TRUE(T.IsColumnedBill());
    EXPECT_FALSE(T.IsForm());
    // The document types are a set of bits compared as a whole, so an extra type fails here as
    // surely as a missing one.
    EXPECT_EQ(T.DocTypes(), ExportDocumentBit(edBill) | ExportDocumentBit(edFrontSheet) |
                                ExportDocumentBit(edSchedule) | ExportDocumentBit(edCLSSchedule));
    EXPECT_TRUE(T.DoTableLines());
    EXPECT_FALSE(T.DoGraphicLines());
    EXPECT_EQ(T.GraphicLineColour(), 0u);
    EXPECT_FALSE(T.HasChanged());
    EXPECT_EQ(T.ExportTemplateKind(), etkBill);

    // The six layout settings after the inherited ones, in their order.
    T.SetDoubleLineSpacing(50);
    // The six values all differ from the defaults checked at the end of this test, for example 400
    // against 370. A setting that was not saved or not loaded would come back as its default and
    // fail.
    T.SetPenceColumnWidth(400);
    T.SetHeaderLineBottom(700);
    T.SetHeaderLineMid(350);
    T.SetHeaderLineTop(10);
    T.SetHeaderRowHeight(342);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("T3ColTable");
    T.SaveSettingsToNode(Root);
    QStringList Keys;
    for (TXmlNode Child = Root.FirstChild(); Child; Child = Child.NextSibling())
        Keys.append(Child.Name());
    // The list is cut from the first of the six keys to its end. The comparison thus checks the
    // order and also that no further key follows HeaderRowHeight.
    const QStringList Tail = Keys.mid(Keys.indexOf(Q("DoubleLineSpacing")));
    EXPECT_EQ(Tail, (QStringList{Q("DoubleLineSpacing"), Q("PenceColumnWidth"), Q("HeaderLineBottom"),
                                 Q("HeaderLineMid"), Q("HeaderLineTop"), Q("HeaderRowHeight")}));
    TRecordingColumnBill Read;
    Read.DefaultValues();
    Read.LoadSettingsFromNode(Root);
    EXPECT_EQ(Read.DoubleLineSpacing(), 50);
    EXPECT_EQ(Read.PenceColumnWidth(), 400);
    EXPECT_EQ(Read.HeaderLineBottom(), 700);
    EXPECT_EQ(Read.HeaderLineMid(), 350);
    EXPECT_EQ(Read.HeaderLineTop(), 10);
    EXPECT_EQ(Read.HeaderRowHeight(), 342);

    // A file without the keys keeps the defaults.
    TXmlDocument Empty;
    TRecordingColumnBill Old;
    Old.DefaultValues();
    Old.LoadSettingsFromNode(Empty.CreateRoot("T3ColTable"));
    EXPECT_EQ(Old.DoubleLineSpacing(), 42);
    EXPECT_EQ(Old.PenceColumnWidth(), 370);
    EXPECT_EQ(Old.HeaderLineBottom(), 640);
    EXPECT_EQ(Old.HeaderLineMid(), 320);
    EXPECT_EQ(Old.HeaderLineTop(), 0);
    EXPECT_EQ(Old.HeaderRowHeight(), 684);
}

TEST_F(ColumnBill, AssignCopiesTheLayoutOnlyFromAColumnBill)
{
    TRecordingColumnBill Source;
    Source.DefaultValues();
    Source.SetHeaderRowHeight(342);
    Source.SetPenceColumnWidth(300);
    Source.SetLeftMargin(500);
    // Set on the source so that the check below means something: the copy still reads false while
    // the stored settings beside it have been taken over.
    Source.SetIsCLSIPBill(true);

    TRecordingColumnBill Copy;
    Copy.DefaultValues();
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.HeaderRowHeight(), 342);
    EXPECT_EQ(Copy.PenceColumnWidth(), 300);
    EXPECT_EQ(Copy.LeftMargin(), 500);
    EXPECT_FALSE(Copy.IsCLSIPBill()); // a run-time setting

    // A template that is no column bill has a left margin but no header row height. Assign takes
    // the 700 from it and leaves the target's 100 alone. Since 100 is not the default of 684
    // either, a reset to the defaults would be noticed too.
    TExportingTemplate Plain(Q("Plain"), QString(), QString(), true, true, false, false, false, QString());
    Plain.SetLeftMargin(700);
    TRecordingColumnBill FromPlain;
    FromPlain.DefaultValues();
    FromPlain.SetHeaderRowHeight(100);
    FromPlain.Assign(&Plain);
    EXPECT_EQ(FromPlain.LeftMargin(), 700);
    EXPECT_EQ(FromPlain.HeaderRowHeight(), 100);
}

TEST_F(ColumnBill, MarkingSettersMarkOnlyAChange)
{
    struct Case
    {
        const char* Name;
        // SetSame passes the value that DefaultValues has already stored, such as 42 for the
        // double line spacing, and SetNew a different one.
        std::function<void(TColumnBill&)> SetSame;
        std::function<void(TColumnBill&)> SetNew;
    };
    const Case Cases[] = {
        {"IsCLSIPBill", [](TColumnBill& T) { T.SetIsCLSIPBill(false); },
         [](TColumnBill& T) { T.SetIsCLSIPBill(true); }},
        {"DoubleLineSpacing", [](TColumnBill& T) { T.SetDoubleLineSpacing(42); },
         [](TColumnBill& T) { T.SetDoubleLineSpacing(43); }},
        {"HeaderRowHeight", [](TColumnBill& T) { T.SetHeaderRowHeight(684); },
         [](TColumnBill& T) { T.SetHeaderRowHeight(342); }},
        {"PenceColumnWidth", [](TColumnBill& T) { T.SetPenceColumnWidth(370); },
         [](TColumnBill& T) { T.SetPenceColumnWidth(1); }},
    };
    for (const Case& C : Cases) {
        // A new template for each case, with the unchanged value set first. The change mark stays
        // up once raised, so after SetNew the first check could no longer tell anything.
        TRecordingColumnBill T;
        T.DefaultValues();
        C.SetSame(T);
        EXPECT_FALSE(T.HasChanged()) << C.Name;
        C.SetNew(T);
        EXPECT_TRUE(T.HasChanged()) << C.Name;
    }
    // The run-time state only stores.
    TRecordingColumnBill T;
    T.DefaultValues();
    // These are real changes, from true to false, from 0 to 7 and from false to true, and still
    // leave the mark down. An export can therefore switch its lines about without making the
    // template look edited.
    T.SetDoTableLines(false);
    T.SetGraphicLineColour(7);
    T.SetDoGraphicLines(true);
    EXPECT_FALSE(T.HasChanged());
}

TEST_F(ColumnBill, ShowsTheBudgetColumnBeforeAnyBill)
{
    // Neither DefaultValues nor an export has run, so the template holds no bill. With no bill to
    // ask, the budget column counts as shown.
    TRecordingColumnBill T;
    EXPECT_TRUE(T.ShowBudgetColumn());
    EXPECT_EQ(T.ExportingBill(), nullptr);
    EXPECT_TRUE(T.SupportsTableLines());
}

TEST_F(ColumnBill, FootersCarryThePageFieldAndTheEscapedFileName)
{
    TFile* File = Current->NewFile();
    // The name holds one backslash and a pair of braces. Written raw, the backslash and b would
    // start RTF's bold control word and the braces would open and close a group.
    File->SetFilename(Q("/cases/A\\b{c}.kvl"));
    TExportingBill Doc;
    TRecordingColumnBill T;
    const QString Body = T.BodyFooter(&Doc).Rtf();
    EXPECT_TRUE(Body.startsWith(Q("\\qc\\fo\\f22 - ") + TExportingDocument::PageField() +
                                Q(" - \\par \\qr\\f0\\fs12 ")))
        << Body.toStdString();
    EXPECT_TRUE(Body.endsWith(Q("\\par\\par")));
    // The front sheet has the name alone, without a page field. Directory and extension are
    // dropped, and the three special characters come out as hex escapes: 5c for the backslash, 7b
    // and 7d for the braces.
    EXPECT_EQ(T.FrontSheetFooter(&Doc).Rtf(), Q("\\qr\\f0\\fs12 A\\'5cb\\'7bc\\'7d\\par\\par"));
    // A reader sees the name as typed.
    EXPECT_TRUE(kr::test::RTFVisibleText(Body).contains(Q("A\\b{c}")));
    // NewFile made the file current for the whole program, so the test lets go of it before the
    // next one starts.
    Current->SetMyFile(nullptr);
}

TEST_F(ColumnBill, PhaseSummaryColumns)
{
    struct Case
    {
        bool ShowBudget;
        int32_t Width, Budget, Pre, Post, Total;
    };
    for (const Case& C : {Case{true, 750, 3750, 4500, 5250, 6000}, Case{false, 1000, 3000, 4000, 5000, 6000}}) {
        TRecordingColumnBill T;
        // The description column ends at 3000 and the total column at 6000 in both cases. With the
        // budget four columns share the 3000 between, 750 each, giving 3750, 4500, 5250 and 6000.
        // Without it three share it, 1000 each, and the budget edge falls back onto 3000, a column
        // of no width.
        T.PSDescCol = 3000;
        EXPECT_EQ(T.SetPhaseSummaryColumns(C.ShowBudget), C.Width);
        EXPECT_EQ(T.PSBudgetCol, C.Budget);
        EXPECT_EQ(T.PSPreCostsCol, C.Pre);
        EXPECT_EQ(T.PSPostCostsCol, C.Post);
        EXPECT_EQ(T.PSTotalCostsCol, C.Total);
    }
}

TEST_F(ColumnBill, PhaseSummaryRowCellsAndContents)
{
    TestRTFSource Source;
    TRecordingColumnBill T;
    T.DefaultValues();
    T.PSDescCol = 3000;
    T.SetPhaseSummaryColumns(true);
    auto F = [](const char* s) { return TRTFText::Fragment(Q(s)); };
    // The budget is the fifth text passed but the first figure written after the description,
    // which the index checks below confirm: 4.00 stands before 1.00, and 1.00 before 2.00.
    T.ExportPhaseSummaryRow(F("Issue"), F("1.00"), F("2.00"), F("3.00"), F("4.00"), true, true, false, 100);
    T.ExportPhaseSummaryRow(F("Trial"), F("5.00"), F("6.00"), F("7.00"), F("8.00"), false, false, true, 100);
    // Cell edges are control words and are looked for in the raw RTF. The order of the figures is
    // checked on the visible text, where no control word can be mistaken for a figure.
    const QString Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
    for (const char* Edge : {"\\cellx3000", "\\cellx3750", "\\cellx4500", "\\cellx5250", "\\cellx6000"})
        EXPECT_TRUE(Rtf.contains(Q(Edge))) << Edge;
    const QString Text = kr::test::RTFVisibleText(Rtf);
    // Budget before the pre-budget, budgeted and total costs.
    EXPECT_LT(Text.indexOf(Q("4.00")), Text.indexOf(Q("1.00")));
    EXPECT_LT(Text.indexOf(Q("1.00")), Text.indexOf(Q("2.00")));
    // Without the budget column the budget is not written.
    EXPECT_FALSE(Text.contains(Q("8.00")));
    EXPECT_TRUE(Text.contains(Q("Trial")));
}

TEST_F(ColumnBill, LegalAidSummaryLeavesTheAmountsEmpty)
{
    TExportingBill Bill;
    TRecordingColumnBill T;
    T.DefaultValues();
    // Without legal aid the call must write nothing, not even its blank line.
    T.SetISCLS(false);
    T.ExportLegalAidSummary(&Bill);
    EXPECT_TRUE(T.Log.isEmpty());

    T.SetISCLS(true);
    T.ExportLegalAidSummary(&Bill);
    // Thirteen calls: a blank line, a heading text, ten lines with an empty amount and a ruled
    // last line. The size is asserted because the checks below index into the log.
    ASSERT_EQ(T.Log.size(), 13);
    EXPECT_EQ(T.Log[0], Q("Blank sch=0"));
    EXPECT_TRUE(T.Log[1].startsWith(Q("Text ind=0 sch=0 [")));
    for (int i = 2; i < 12; ++i) {
        EXPECT_TRUE(T.Log[i].startsWith(Q("Simple no=0 ind=1 amt=1 sch=0 rule=0 lines=0 blank=1 [")));
        EXPECT_TRUE(T.Log[i].endsWith(Q("|]"))) << T.Log[i].toStdString();
    }
    EXPECT_EQ(T.Log[12], Q("Simple no=0 ind=1 amt=1 sch=0 rule=1 lines=0 blank=1 [ |]"));
}

// A disbursement line of the filter tests.
TExportingBillSchItem* AddDisb(TExportingList& List, const char* Desc, int Counsel, int Expert, int Disb)
{
    // The list takes ownership and Append hands back a plain pointer, good for as long as the list
    // keeps the line. A line with 0 for all three amounts is a blank one.
    auto* Line = List.Append(std::make_unique<TExportingBillSchItem>(nullptr, 0, &List, dtMiscDisbs));
    Line->SetDescription(Q(Desc));
    Line->SetCounsel(Currency::FromPounds(Counsel));
    Line->SetExpert(Currency::FromPounds(Expert));
    Line->SetDisbursement(Currency::FromPounds(Disb));
    return Line;
}

TEST_F(ColumnBill, DisbursementFilters)
{
    TestNumbers Numbers;
    TExportingList List(nullptr);
    AddDisb(List, "counsel", 100, 0, 0);
    AddDisb(List, "expert", 0, 50, 0);
    AddDisb(List, "court fee", 0, 0, 20);
    AddDisb(List, "blank", 0, 0, 0);
    struct Case
    {
        bool Counsel, Expert, Other, Require;
        QStringList Written;
    };
    const Case Cases[] = {
        {true, true, true, false, {Q("counsel"), Q("expert"), Q("court fee"), Q("blank")}},
        {true, false, false, true, {Q("counsel")}},
        {false, true, true, false, {Q("expert"), Q("court fee"), Q("blank")}},
        {false, false, false, true, {}},
    };
    for (const Case& C : Cases) {
        TRecordingColumnBill T;
        // The first three flags choose the kinds of line and the last one demands an amount. The
        // blank line passes in the two cases where the demand is off, and drops out in the two
        // where it is on.
        const bool Any = T.ExportDisbursements(&List, nullptr, deNone, C.Counsel, C.Expert, C.Other, C.Require);
        QStringList Written;
        for (const QString& Line : T.Log) {
            EXPECT_TRUE(Line.contains(Q("blank=1"))) << Line.toStdString();
            // Takes the description out of a log line: from "... blank=1 [counsel]" the part after
            // the bracket is "counsel]", and chopping one character leaves "counsel".
            Written.append(Line.section(u'[', 1).chopped(1));
        }
        EXPECT_EQ(Written, C.Written);
        EXPECT_EQ(Any, !C.Written.isEmpty());
    }
    // A list that has lines, none of which passes the filter, must report false just as an empty
    // result does.
    TExportingList NoCounsel(nullptr);
    AddDisb(NoCounsel, "expert", 0, 50, 0);
    TRecordingColumnBill T;
    EXPECT_FALSE(T.ExportDisbursements(&NoCounsel, nullptr, deNone, true, false, false, true));
}

// A column bill whose figure helpers a test may call.
class TFigureBill final : public TRecordingColumnBill
{
public:
    using TColumnBill::AmountOf;
    using TColumnBill::Column;
    using TColumnBill::ColumnAmountOf;
    using TColumnBill::EvaluateBillPhrase;
    using TColumnBill::ItalicColumn;
};

// An attendance of Minutes at Rate an hour, with VAT at 20 %.
TExportingBillSchItem* AddAttendance(TExportingList& List, int Minutes, int Rate)
{
    // 90 minutes at 200 an hour make 300.00, the figure the tests look for. The amount is worked
    // out before the VAT, which is a percentage of it.
    auto* Line = List.Append(std::make_unique<TExportingBillSchItem>(nullptr, 0, &List, dtDocuments));
    Line->SetTime(Minutes);
    Line->SetRate(Currency::FromPounds(Rate));
    Line->SetVATRate(Currency::FromPounds(20));
    Line->SetEnhOn(Currency::FromPounds(7));
    Line->SetSpecificEnhRate(Currency::FromPounds(50));
    Line->Calculate();
    Line->CalculateVat();
    return Line;
}

TEST_F(ColumnBill, FiguresAskedInTurnEachGiveTheirOwnField)
{
    TExportingList List(nullptr);
    TExportingBillSchItem* Line = AddAttendance(List, 90, 200);
    // More fields than a bill keeps at hand, so the first ones are looked up
    // again when they come round.
    const QStringList Fields = {Q("Amount"), Q("ProfitAmount"), Q("BasicAmount"), Q("TotalAmount"),
                                Q("VatAmount"), Q("Vat"), Q("EnhAmount"), Q("EnhOn"), Q("Rate"),
                                Q("CounselAmount"), Q("NoSuchField")};
    using TFigure = TRTFText (TFigureBill::*)(const QString&, TkrObj*);
    // Three ways of asking for a figure share one signature, so pointers to the members let one
    // loop body check them all.
    const std::pair<const char*, TFigure> Kinds[] = {{"column", &TFigureBill::Column},
                                                     {"italic", &TFigureBill::ItalicColumn},
                                                     {"amount", &TFigureBill::ColumnAmountOf}};
    for (const auto& [Kind, Figure] : Kinds) {
        QStringList Alone;
        for (const QString& Field : Fields) {
            // A new bill for each field has nothing kept from an earlier question, so its answer
            // serves as the expected one.
            TFigureBill Fresh;
            Alone.append((Fresh.*Figure)(Field, Line).Rtf());
        }
        // If most fields gave the same text, a figure returned for the wrong field could pass
        // unseen. At least four different answers are required.
        EXPECT_GE(QSet<QString>(Alone.begin(), Alone.end()).size(), 4) << Kind << " " << Alone.join(u'|').toStdString();
        TFigureBill T;
        // One bill is asked for the 11 fields three times over. Later rounds meet figures that are
        // still kept as well as ones pushed out in between, and both must equal the answer of a
        // new bill.
        for (int Round = 0; Round < 3; ++Round)
            for (qsizetype i = 0; i < Fields.size(); ++i)
                EXPECT_EQ((T.*Figure)(Fields.at(i), Line).Rtf(), Alone.at(i)) << Kind << " " << Fields.at(i).toStdString();
        // The same field in another format is another figure.
        Say(T.ExportOptions()->BillEP()->ColumnFormat(), "[xx.oo]");
        // The bill has already answered for Amount in its former format. A figure kept by field
        // name alone would come back here unchanged instead of as 300.00. Both format phrases are
        // set so that the same lines serve the three kinds.
        Say(T.ExportOptions()->BillEP()->InnerColumnAmountFormat(), "[xx.oo]");
        QString Amount = (T.*Figure)(Q("Amount"), Line).Rtf();
        EXPECT_EQ(Amount.remove(Q("{\\i ")).remove(u'}'), Q("300.00")) << Kind;
    }
}

TEST_F(ColumnBill, FiguresReadAsTheirPhrasesDo)
{
    TExportingList List(nullptr);
    TExportingBillSchItem* Line = AddAttendance(List, 90, 200);
    // Braces, backslashes, a pound sign and an accented letter make the two ways of building the
    // text prove that they escape alike.
    Line->SetDescription(Q("Letter {to} the \\client\\ \u00a3 \u00e9"));
    Line->SetCategoryName(Q("Partner"));
    TExportingBillContainerItem Row(nullptr, 0, nullptr, dtDocuments);
    Row.SetAmount(Currency::FromPounds(300));
    Row.SetAmountIP(Currency::FromPounds(200));
    // The null at the end stands for a phrase evaluated with no object. Together 3 objects, 12
    // fields and 9 formats give 324 comparisons.
    TkrObj* const Objects[] = {Line, &Row, nullptr};
    const char* const Fields[] = {"Amount", "ProfitAmount", "AmountIP", "VatAmount", "Rate", "Time", "Description",
                                  "CategoryName", "EnhPhrase", "ItemEnhMarkers", "Date", "NoSuchField"};
    // Formats as the options may hold them, also ones that make the figure
    // more than one plain token.
    const char* const Formats[] = {"", "[xx.oo]", "[xx  oo]", "[U]", "[L]", "$ after", "$|$DATA.Rate$|",
                                   "$ {\\b x}", "~$"};
    TFigureBill T;
    int Shown = 0;
    for (TkrObj* Obj : Objects)
        for (const char* Field : Fields)
            for (const char* Format : Formats) {
                TExportPhrase Phrase(-1);
                // The format is placed inside the token, so "$ after" gives "|$DATA.Amount$
                // after$|", where the field's closing dollar comes early and more text follows.
                // AmountOf has to give what the phrase evaluator makes of that too.
                Phrase.SetPhrase(Q("|$DATA.") + Q(Field) + Q(Format) + Q("$|"));
                const QString Expected = T.EvaluateBillPhrase(&Phrase, Obj).Rtf();
                EXPECT_EQ(T.AmountOf(Q(Field), Q(Format), Obj).Rtf(), Expected)
                    << Field << " " << Format << " " << (Obj ? Obj->ClassType().Name : "none");
                Shown += !Expected.isEmpty();
            }
    // Most of them show something, so the comparison means something.
    EXPECT_GT(Shown, 60);
}

TEST_F(ColumnBill, ColumnFiguresKeepTheirBlanksTogether)
{
    TExportingList List(nullptr);
    // 60 minutes at 1234 an hour give 1234.00. The two blanks of "[xx  oo]" come out as RTF's
    // non-breaking space, so pounds and pence cannot be parted at a line end.
    TExportingBillSchItem* Line = AddAttendance(List, 60, 1234);
    // Each case: the column format, the figure's RTF in a column and in
    // italics.
    const struct
    {
        const char* Format;
        const char* Column;
        const char* Italic;
    } Cases[] = {
        {"[xx  oo]", "1234\\~\\~00", "{\\i 1234\\~\\~00}"},
        {"[xx.oo]", "1234.00", "{\\i 1234.00}"},
    };
    for (const auto& C : Cases) {
        TFigureBill T;
        Say(T.ExportOptions()->BillEP()->ColumnFormat(), C.Format);
        EXPECT_EQ(T.Column(Q("Amount"), Line).Rtf(), Q(C.Column)) << C.Format;
        EXPECT_EQ(T.ItalicColumn(Q("Amount"), Line).Rtf(), Q(C.Italic)) << C.Format;
    }
}

TEST_F(ColumnBill, NumbersByPass)
{
    TestNumbers Numbers;
    TExportingList List(nullptr);
    TExportingBillSchItem* IP = AddDisb(List, "ip", 0, 0, 1);
    TExportingBillSchItem* CLS = AddDisb(List, "cls", 0, 0, 1);
    CLS->SetCLS(true);

    // Traced through: writing takes 1, exploring takes 2 for the inter-partes line and stores it,
    // exploring takes 3 for the legal-aid line and stores nothing. The stored pass then reads back
    // 2 and leaves the counter at 3.
    EXPECT_EQ(TColumnBill::TakeItemNumber(IP, deNone, ctIP), Q("1"));
    // Exploring takes the numbers where writing takes them, and keeps them
    // for the inter-partes lines only.
    EXPECT_EQ(TColumnBill::TakeItemNumber(IP, deExplore, ctIP), QString());
    EXPECT_EQ(TColumnBill::TakeItemNumber(CLS, deExplore, ctCLS), QString());
    EXPECT_EQ(IP->StoredItemNumber(), Q("2"));
    EXPECT_EQ(CLS->StoredItemNumber(), QString());
    EXPECT_EQ(Numbers.Item, 3);
    EXPECT_EQ(TColumnBill::TakeItemNumber(IP, deStored, ctIP), Q("2"));
    EXPECT_EQ(Numbers.Item, 3);

    EXPECT_EQ(TColumnBill::CountClaimType(&List, ctAll), 2);
    EXPECT_EQ(TColumnBill::CountClaimType(&List, ctCLS), 1);
    EXPECT_EQ(TColumnBill::CountClaimType(&List, ctIP), 1);
    // A missing list counts as no lines.
    EXPECT_EQ(TColumnBill::CountClaimType(nullptr, ctAll), 0);
}

} // namespace
