// The schedule templates as the RTF reader sees them: the documents
// schedule's rows in both layouts (enhancement lines, amounts, summaries,
// phase headings), its column edges as typed and as saved, the traditional
// style, and the schedule of fee earners only for a bill that puts its
// fee-earner information there.

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "forms/billcompanions.h"
#include "forms/formsclasses.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::TRTFDocument;
using kr::test::TRTFRow;

using kr::test::Q;

// Exports schedule templates into an RTF writer and checks the rows, paragraphs and styles that a
// reader finds in the result. TReadingRTFSource installs itself as the export's writer source, so
// whatever a template exports during its life lands in Writer, and Read parses the bytes collected
// so far. A test makes a template, gives it recognisable phrases, creates the source, exports
// lines and then reads. The source must exist before the export starts, and a fresh one is needed
// where earlier output must not count. Other tests need no writer and look at column settings,
// host bill names and creation by class name.
class TReadingRTFSource final : public TExportRTFWriterSource
{
public:
    // The source found here is put back by the destructor, so sources that overlap must end in the
    // reverse order of their making.
    TReadingRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TReadingRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TRTFDocument Read() { return kr::test::RTFStructure(QString::fromLatin1(Writer.RTFBytes())); }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

void SetLocal(TExportPhrase* Phrase, const char* Text)
{
    Phrase->SetPhrase(Q(Text));
    Phrase->SetUseLocal(true);
}

// Both layouts are built from the same arguments, so a difference between them comes from the
// class T. The shared name also lets a second template find the settings a first one saved.
template <class T>
std::unique_ptr<T> Make()
{
    return CreateExportingTemplate<T>(Q("Documents Schedule"), Q("Document Schedules"), QString(), true, true, false,
                                      false, false, QString());
}

// Every phrase a schedule row prints, each naming itself.
void SetPhrases(TScheduleTemplate& T)
{
    TBillExportOptions* P = T.ExportOptions()->BillEP();
    SetLocal(P->ScheduleHEading(), "Schedule");
    SetLocal(P->PhaseUnassignedName(), "Unassigned");
    SetLocal(P->ScheduleDate(), "01/02/2026");
    // The placeholder takes the line's own description, so a line described as "to court" prints
    // "Letter to court". The other phrases are fixed text and show which phrase reached which
    // cell.
    SetLocal(P->ScheduleDesc(), "Letter |$DATA.Description$|");
    SetLocal(P->PWScheduleDesc(), "Party work");
    SetLocal(P->ScheduleTime(), "0:06");
    SetLocal(P->ScheduleAmount(), "12.50");
    SetLocal(P->ScheduleSummary(), "Total");
    SetLocal(P->EnhCumulative(), "Cumulative uplift");
}

class Schedules : public ::testing::Test
{
protected:
    TTestKarvell Karvell;
};

TEST_F(Schedules, TableRowsByKindOfLine)
{
    // Four calls give five rows. The second call, with both flags true, writes a blank row first,
    // then moves the time into the description and puts the amount in the last column. The
    // cumulative line has no date and takes its text from the enhancement phrase.
    auto T = Make<TScheduleTableTemplate>();
    SetPhrases(*T);
    TReadingRTFSource Source;
    TExportingBillSchItem Plain(nullptr, 0, nullptr, dtDocuments);
    // Braces delimit groups in RTF, so this description comes back whole only if the export
    // escapes them.
    Plain.SetDescription(Q("to {client}"));
    TExportingBillSchItem Cumulative(nullptr, 1, nullptr, dtDocuments);
    Cumulative.SetEnhType(estCumulative);
    T->ExportItem(nullptr, &Plain, false, false);
    T->ExportItem(nullptr, &Plain, true, true);
    T->ExportItem(nullptr, &Cumulative, false, false);
    T->ExportSummaryItem(&Plain, true, false);
    const QList<TRTFRow> Rows = Source.Read().Rows();
    ASSERT_EQ(Rows.size(), 5);
    const QStringList Expected[] = {
        {QString(), Q("01/02/2026"), Q("Letter to {client}"), Q("0:06")},
        {QString(), QString(), QString(), QString()},
        {QString(), Q("01/02/2026"), Q("Letter to {client}: 0:06"), Q("12.50")},
        {QString(), QString(), Q("Cumulative uplift"), Q("0:06")},
        {QString(), QString(), Q("Engaged: Total"), Q("12.50")},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Rows[i].Texts(), Expected[i]) << i;
        EXPECT_EQ(Rows[i].Edges(), (QList<int>{500, 2267, 8500, 10000}));
        EXPECT_EQ(Rows[i].Left, 0);
        for (const auto& Cell : Rows[i].Cells)
            EXPECT_FALSE(Cell.Left.On || Cell.Right.On || Cell.Top.On || Cell.Bottom.On) << "no borders";
    }
    // Description cells align to the top and the last column to the bottom, so the time stands
    // level with the last line of a long description.
    EXPECT_EQ(Rows[0].Cells[3].VAlign, 'b');
    EXPECT_EQ(Rows[0].Cells[2].VAlign, 't');
    EXPECT_EQ(Rows[0].Cells[3].Paras.value(0).Align, 'r');
    const TRTFRow& Summary = Rows[4];
    // RunWith gives a pointer, so this fatal check stands before the lines that follow it to the
    // run's Bold.
    ASSERT_NE(Summary.RunWith(Q("Total")), nullptr);
    EXPECT_TRUE(Summary.RunWith(Q("Total"))->Bold);
    EXPECT_TRUE(Summary.RunWith(Q("12.50"))->Bold);
    EXPECT_FALSE(Rows[0].RunWith(Q("Letter"))->Bold);
}

TEST_F(Schedules, PhaseHeadingsNameThePhaseAndMarkTheIncurredPart)
{
    for (bool Trad : {false, true}) {
        std::unique_ptr<TScheduleTemplate> T;
        if (Trad)
            T = Make<TScheduleTradTemplate>();
        else
            T = Make<TScheduleTableTemplate>();
        SetPhrases(*T);
        TReadingRTFSource Source;
        T->ApplyStyles();
        // The phases are declared before the lines because each line is given a pointer to one of
        // their parts. Locals are destroyed in reverse, so the lines go first.
        TExportingBillPhase Unassigned;
        TExportingBillPhase Named;
        Named.SetPhaseID(3);
        Named.SetDescription(Q("Disclosure & <inspection>"));
        TExportingBillSchItem InIncurred(Unassigned.IncurredPart(), 0, nullptr, dtDocuments);
        TExportingBillSchItem InAnticipated(Named.AnticipatedPart(), 0, nullptr, dtDocuments);
        // A line with no part belongs to no phase, and its heading is the schedule phrase alone,
        // the last word of the expected text.
        TExportingBillSchItem Loose(nullptr, 0, nullptr, dtDocuments);
        T->ExportHeading(&InIncurred);
        T->ExportHeading(&InAnticipated);
        T->ExportHeading(&Loose);
        // The traditional layout writes paragraphs and the table layout writes rows. Collecting
        // the filled ones and joining them with spaces lets one expected string serve both.
        QStringList Texts;
        const TRTFDocument R = Source.Read();
        if (Trad) {
            for (const auto& Para : R.Paras())
                if (!Para.Text().isEmpty())
                    Texts << Para.Text().trimmed();
        } else {
            for (const TRTFRow& Row : R.Rows())
                if (!Row.Text().isEmpty())
                    Texts << Row.Text();
        }
        // The summary and unassigned phrases keep their own leading words.
        EXPECT_EQ(Texts.join(u' '), Q("Schedule Non-Phase Costs Unassigned (pre-budget) Schedule "
                                      "Disclosure & <inspection> Schedule"))
            << (Trad ? "traditional" : "table");
        // Three headings at two rows each make six. The blank spacing rows were left out of Texts,
        // so they are counted here.
        if (!Trad)
            EXPECT_EQ(R.Rows().size(), 6) << "each heading has its spacing row";
    }
}

TEST_F(Schedules, TraditionalRowsHangInTheScheduleStyle)
{
    auto T = Make<TScheduleTradTemplate>();
    SetPhrases(*T);
    EXPECT_TRUE(T->IsTraditionalTemplate());
    // The two values the style asks for by name turn up again below, as the paragraph's left
    // indent and its right-aligned tab stop.
    EXPECT_EQ(T->TranslateDataObj(Q("TEXTLEFT"), QString()).Text(), Q("2270"));
    EXPECT_EQ(T->TranslateDataObj(Q("TIMERIGHT"), QString()).Text(), Q("10200"));
    TReadingRTFSource Source;
    T->ApplyStyles();
    TExportingBillSchItem Line(nullptr, 0, nullptr, dtDocuments);
    Line.SetDescription(Q("to court"));
    Line.NotesRef() << Q("note {1}");
    T->ExportItem(nullptr, &Line, false, false);
    const TRTFDocument R = Source.Read();
    const QList<kr::test::TRTFPara> Paras = R.Paras();
    ASSERT_FALSE(Paras.isEmpty());
    const auto& P = Paras.back();
    EXPECT_TRUE(P.Text().contains(Q("01/02/2026\tLetter to court\t0:06"))) << P.Text().toStdString();
    // The negative first indent makes the paragraph hang: the first line, which carries the date,
    // starts at 2270 - 1700 = 570, and later lines start at 2270.
    EXPECT_EQ(P.FirstIndent, -1700);
    EXPECT_EQ(P.LeftIndent, 2270);
    EXPECT_EQ(P.RightIndent, 2270);
    EXPECT_EQ(P.Tabs, (QList<kr::test::TRTFTabStop>{{10200, 'r'}}));
    EXPECT_TRUE(R.Rows().isEmpty());
}

TEST_F(Schedules, ColumnEdgesAsTypedAndAsSaved)
{
    auto T = Make<TScheduleTableTemplate>();
    QStringList Values;
    T->ColumnValues(Values);
    // Edges are held in twips and shown in centimetres, at 1440 / 2.54 or about 566.93 to the
    // centimetre. So 500 shows as 0.88 and 2267 as 4.00.
    EXPECT_EQ(Values, (QStringList{Q("Indent=0.88"), Q("Date=4.00"), Q("Description=14.99"), Q("Time=17.64")}));
    struct
    {
        const char* Value;
        int32_t Date;
        bool Changed;
    } const Cases[] = {{"3", 1700, true}, {"-1", 1700, false}, {"abc", 1700, false}, {"3", 1700, false}};
    // The cases run in order on one template. Typing 3 gives 1700.79, cut to 1700. A negative
    // number or a word then leaves 1700 alone, and typing 3 again changes nothing, so the template
    // is not marked as changed.
    for (const auto& C : Cases) {
        T->SetHasChanged(false);
        // The column is chosen by its index; the name passed with it has no effect.
        T->SaveColumnValue(1, Q("ignored"), Q(C.Value));
        EXPECT_EQ(T->DateCol(), C.Date) << C.Value;
        EXPECT_EQ(T->HasChanged(), C.Changed) << C.Value;
    }
    T->ColumnValues(Values);
    // Values still held the first list, so this also shows that ColumnValues replaces the contents
    // and does not append to them.
    EXPECT_EQ(Values.value(1), Q("Date=3.00"));
    T->SaveColumnValue(3, QString(), Q("18"));

    QTemporaryDir Dir;
    T->SetSettingsLocation(Dir.path());
    ASSERT_TRUE(T->SaveUserSettings());
    auto Again = Make<TScheduleTableTemplate>();
    Again->SetSettingsLocation(Dir.path());
    Again->LoadUserSettings();
    EXPECT_EQ(Again->DateCol(), 1700);
    // 18 centimetres come to 10204.7 twips, kept as 10204. The indent was never typed and comes
    // back as its default.
    EXPECT_EQ(Again->TimeCol(), 10204);
    EXPECT_EQ(Again->IndentCol(), 500);

    auto Trad = Make<TScheduleTradTemplate>();
    Trad->TextLeft = 3000;
    Trad->SetSettingsLocation(Dir.path());
    ASSERT_TRUE(Trad->SaveUserSettings(Q("Trad")));
    // Created under the name that was given to SaveUserSettings, and pointed at the same folder
    // before loading.
    auto TradAgain = CreateExportingTemplate<TScheduleTradTemplate>(Q("Trad"), QString(), Dir.path(), true, true,
                                                                    false, false, false, QString());
    TradAgain->SetSettingsLocation(Dir.path());
    TradAgain->LoadUserSettings();
    EXPECT_EQ(TradAgain->TextLeft, 3000);
    EXPECT_EQ(TradAgain->TimeRight, 10200);
    TScheduleTradTemplate Copy(Q("Copy"), QString(), QString(), true, true, false, false, false, QString());
    Copy.Assign(TradAgain.get());
    EXPECT_EQ(Copy.TextLeft, 3000);
    // Assign brought TextLeft over, while the date column, which nobody changed on the traditional
    // template, is still at its default.
    EXPECT_EQ(Copy.DateCol(), 2267);
}

TEST_F(Schedules, HostBillOnlyFromAStoredName)
{
    auto Table = Make<TScheduleTableTemplate>();
    auto Trad = Make<TScheduleTradTemplate>();
    EXPECT_EQ(Table->HostBill(), QString()) << "the engine's default bill is used";
    EXPECT_EQ(Trad->HostBill(), QString());
    // The stored name only switches the host bill on. The name returned is built from the
    // template's flags, so "any" never comes back.
    Table->SetHostBill(Q("any"));
    Trad->SetHostBill(Q("any"));
    EXPECT_EQ(Table->HostBill(), Q("6 Column IP-LA Bill"));
    EXPECT_EQ(Trad->HostBill(), Q("6 Column IP-LA Traditional Bill"));
    // Dropping IP leaves the LA bill and dropping CLS leaves the IP one, each with three columns
    // where the combined bill has six.
    Table->SetISIP(false);
    Trad->SetISCLS(false);
    EXPECT_EQ(Table->HostBill(), Q("3 Column LA Bill"));
    EXPECT_EQ(Trad->HostBill(), Q("3 Column IP Traditional Bill"));
}

TEST_F(Schedules, FeeEarnerScheduleOnlyWhenTheInformationGoesThere)
{
    auto T = CreateExportingTemplate<TFEScheduleTemplate>(Q("Fee Earner Schedule"), Q("Document Schedules"),
                                                          QString(), true, true, false, false, false, QString());
    EXPECT_FALSE(T->NeedsHostBill());
    EXPECT_EQ(T->TopMargin(), 1000);
    TExportingBill Bill;
    // Braces and a backslash in the values test the escaping. The entry is moved into the bill's
    // list, so it must not be used through Entry afterwards.
    auto Entry = std::make_unique<TExportingBillSchItem>(&Bill, 0, Bill.FeeEarnerInfo(), dtFeeEarners);
    Entry->SetFeeEarnerName(Q("Smith {A} \\ Co"));
    Entry->SetInitials(Q("AS"));
    Entry->SetCategoryName(Q("Grade A"));
    Entry->SetLTMStatus(Q("Partner}"));
    Bill.FeeEarnerInfo()->Append(std::move(Entry));

    Bill.SetFeeEarnerInfoInBill(fiNarrative);
    {
        // This source ends with the block, so the second export starts with an empty writer.
        TReadingRTFSource Source;
        T->RTFExport(&Bill);
        const QByteArray Rtf = Source.Writer.RTFBytes();
        EXPECT_FALSE(Rtf.contains("Schedule of Fee Earners"));
        EXPECT_FALSE(Rtf.contains("\\page")) << "no empty page";
        EXPECT_FALSE(Rtf.contains("\\sbkpage")) << "no empty section";
    }
    Bill.SetFeeEarnerInfoInBill(fiSchedule);
    TReadingRTFSource Source;
    T->RTFExport(&Bill);
    const TRTFDocument R = Source.Read();
    const QList<TRTFRow> Rows = R.Rows();
    ASSERT_EQ(Rows.size(), 2);
    EXPECT_EQ(Rows[0].Texts(), (QStringList{Q("Fee Earner"), Q("Initials"), Q("Category"), Q("Further Info")}));
    EXPECT_EQ(Rows[1].Texts(), (QStringList{Q("Smith {A} \\ Co"), Q("AS"), Q("Grade A"), Q("Partner}")}));
    for (const TRTFRow& Row : Rows) {
        EXPECT_EQ(Row.Left, 300);
        EXPECT_EQ(Row.Edges(), (QList<int>{3000, 4000, 6900, 11090}));
        for (const auto& Cell : Row.Cells)
            EXPECT_TRUE(Cell.Left.On && Cell.Right.On && Cell.Top.On && Cell.Bottom.On);
    }
    EXPECT_TRUE(Rows[0].RunWith(Q("Initials"))->Bold);
    // Title stays false if no paragraph holds the title, which the check after the loop reports.
    // The check inside the loop reports a title found with the wrong alignment or weight.
    bool Title = false;
    for (const auto& P : R.Paras())
        if (P.Text().contains(Q("Schedule of Fee Earners"))) {
            Title = P.Align == 'c' && P.RunWith(Q("Fee Earners"))->Bold;
            EXPECT_TRUE(Title) << P.Text().toStdString() << P.Align;
        }
    EXPECT_TRUE(Title);
    EXPECT_TRUE(R.Paras().back().Text().contains(Q("Produced by "))) << "the program's mark closes it";
}

TEST_F(Schedules, StoredClassNamesMakeTheSchedules)
{
    // The fixture registers no form classes, and CreateTemplate looks them up by name, so this
    // comes first.
    RegisterFormsClasses();
    // The stored name and the class made can differ: TFEScheduleTableTemplate yields a
    // TFEScheduleTemplate, which is also the one that needs no host bill.
    const struct
    {
        const char* Stored;
        const char* Made;
        bool NeedsHost;
    } Cases[] = {{"TScheduleTableTemplate", "TScheduleTableTemplate", true},
                 {"TScheduleTradTemplate", "TScheduleTradTemplate", true},
                 {"TFEScheduleTableTemplate", "TFEScheduleTemplate", false}};
    for (const auto& C : Cases) {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q("Made");
        const auto T = kr::CreateTemplate(Q(C.Stored), Args);
        ASSERT_NE(T, nullptr) << C.Stored;
        EXPECT_EQ(T->ClassName(), Q(C.Made));
        EXPECT_EQ(T->NeedsHostBill(), C.NeedsHost) << C.Stored;
        EXPECT_TRUE(T->DocTypes() & ExportDocumentBit(edSchedule));
    }
}

} // namespace
