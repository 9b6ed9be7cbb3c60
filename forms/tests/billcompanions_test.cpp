// The companion templates of a column bill as the bill uses them: the
// front sheet's paragraphs and rates lines, and the schedule template's
// heading, lines and separators, with notes escaped on the way in.

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/tests/recordingcolumnbill.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "forms/billcompanions.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

class TTextRTFSource final : public TExportRTFWriterSource
{
public:
    TTextRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TTextRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    QString Text() { return kr::test::RTFVisibleText(QString::fromLatin1(Writer.RTFBytes())); }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

class TTestLine final : public TExportingSchItem
{
public:
    TTestLine() : TExportingSchItem(nullptr, 0, nullptr, dtDocuments) {}
    TExportingPart* ExportingPart() const override { return nullptr; }
};

void SetLocal(TExportPhrase* Phrase, const char* Text)
{
    Phrase->SetPhrase(Q(Text));
    Phrase->SetUseLocal(true);
}

TEST(BillCompanions, FrontSheetParagraphsAndRates)
{
    TTestKarvell Karvell;
    TTextRTFSource Source;
    TFrontSheetTableTemplate Sheet(Q("Front"), QString(), QString(), true, true, false, false, false, QString());
    const QStringList Notes{Q("see {note} \\1")};
    Sheet.ExportText(TRTFText::Fragment(Q("{\\b Narrative}")), false, paJustify, &Notes);
    Sheet.ExportRatesText(TRTFText::Fragment(Q("Hourly")), TRTFText::Fragment(Q("200.00")), nullptr);
    const QString Text = Source.Text();
    EXPECT_TRUE(Text.contains(Q("Narrative"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(Q("Hourly")));
    EXPECT_TRUE(Text.contains(Q("200.00")));
    EXPECT_TRUE(QString::fromLatin1(Source.Writer.RTFBytes()).contains(Q("\\qj")));
    EXPECT_EQ(Sheet.ClassName(), Q("TFrontSheetTableTemplate"));
}

TEST(BillCompanions, ScheduleHeadingComesBeforeTheFirstLine)
{
    TTestKarvell Karvell;
    TTextRTFSource Source;
    TScheduleTableTemplate Schedule(Q("Schedule"), QString(), QString(), true, true, false, false, false, QString());
    Schedule.DefaultValues();
    TBillExportOptions* P = Schedule.ExportOptions()->BillEP();
    SetLocal(P->ScheduleHEading(), "Schedule of |$DATA.Description$|");
    SetLocal(P->ScheduleDesc(), "line |$DATA.Description$|");
    SetLocal(P->ScheduleSummary(), "summary");
    SetLocal(P->ScheduleAmount(), "9.99");
    SetLocal(P->ScheduleTime(), "");
    TTestLine Line;
    Line.SetDescription(Q("Letters {1}"));
    Schedule.ExportHeading(&Line);
    Schedule.ExportItem(nullptr, &Line, true, false);
    Schedule.ExportBlankLine();
    Schedule.ExportSummaryItem(&Line, false, true);
    const QString Text = Source.Text();
    EXPECT_EQ(Text.count(Q("Schedule of Letters {1}")), 1) << Text.toStdString();
    EXPECT_LT(Text.indexOf(Q("Schedule of")), Text.indexOf(Q("line Letters {1}: ")));
    EXPECT_TRUE(Text.contains(Q("9.99")));
    EXPECT_TRUE(Text.contains(Q("summary")));
}

TEST(BillCompanions, OnlyTheDocumentsScheduleNeedsAHostAndNeitherKeepsAStoredHost)
{
    TTestKarvell Karvell;
    TScheduleTableTemplate Documents(Q("Documents Schedule"), QString(), QString(), true, true, false, false, false,
                                QString());
    TFEScheduleTemplate FeeEarners(Q("Fee Earner Schedule"), QString(), QString(), true, true, false, false, false,
                                   QString());
    EXPECT_TRUE(Documents.NeedsHostBill()) << "its host bill writes it";
    EXPECT_FALSE(FeeEarners.NeedsHostBill()) << "it writes itself";
    for (TSchTemplate* T : {static_cast<TSchTemplate*>(&Documents), static_cast<TSchTemplate*>(&FeeEarners)}) {
        EXPECT_TRUE(T->ClassType().InheritsFrom(u"TSchTemplate"));
        T->SetHostBill(Q("3 Column IP Bill"));
        EXPECT_EQ(T->TSchTemplate::HostBill(), Q("3 Column IP Bill"));
        T->DefaultValues();
        EXPECT_EQ(T->HostBill(), QString()) << "the defaults store no host";
    }
}

TEST(BillCompanions, FrontSheetTakesTheBillsNarrative)
{
    TTestKarvell Karvell;
    TTextRTFSource Source;
    TExportingBill Bill;
    Bill.SetNarrativePosition(ndFrontSheetJustified);
    Bill.SetFeeEarnerInfoInBill(fiNone);
    TRecordingColumnBill Template;
    Template.DefaultValues();
    SetLocal(Template.ExportOptions()->BillEP()->Narrative(), "Narrative {\\i here}");
    TFrontSheetTableTemplate Sheet(Q("Front"), QString(), QString(), true, true, false, false, false, QString());
    Sheet.RTFExport(&Bill);
    EXPECT_FALSE(Source.Writer.RTFBytes().contains("Narrative"));
    Sheet.SetBillTemplate(&Template);
    Sheet.RTFExport(&Bill);
    const QByteArray Rtf = Source.Writer.RTFBytes();
    EXPECT_TRUE(Rtf.contains("\\qj")) << Rtf.toStdString();
    EXPECT_TRUE(Source.Text().contains(Q("Narrative here")));
    // Nothing of the narrative reaches the bill's own writers.
    EXPECT_TRUE(Template.Log.filter(Q("Narrative")).isEmpty());
}

} // namespace
