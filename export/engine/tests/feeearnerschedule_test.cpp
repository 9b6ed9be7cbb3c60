// The schedule of fee earners written alone: with the bill's fee-earner
// information set to go in a schedule it lists every fee earner with work;
// set to go elsewhere (or, by the threshold, not to a schedule) no file is
// written and the user is told which setting gives the schedule its rows.

#include "bench/support/bigbill.h"
#include "core/work/feeearner.h"
#include "export/billmodel/exportingbill.h"
#include "export/engine/exportmessages.h"
#include "export/engine/tests/exportfilefixture.h"
#include "forms/formsclasses.h"
#include "writers/tests/rtfreader.h"

#include <optional>

namespace kr::test {
namespace {

class FeeEarnerSchedule : public ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        RegisterFormsClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Fee Earner Schedule"), Q("TFEScheduleTableTemplate"),
                                               Q("Document Schedules"), 0, Funding, QString(), QString()),
                  nullptr);
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(40));
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
    }
    TExportingBill* Bill() { return dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill()); }
    QString FileName() const { return Dir.filePath(Q("Harbour v Quay (Fee Earner Schedule).rtf")); }
    bool Write() { return WriteOne(edSchedule, "Fee Earner Schedule", edtRTF, ptNone) != nullptr; }
};

TEST_F(FeeEarnerSchedule, SetToGoInTheScheduleItListsTheFeeEarners)
{
    Bill()->SetFeeEarnerInfoInBill(fiSchedule);
    ASSERT_TRUE(Write());
    QFile File(FileName());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Text = RTFVisibleText(QString::fromLatin1(File.readAll()));
    EXPECT_TRUE(Text.contains(Q("Schedule of Fee Earners"))) << Text.toStdString();
    const auto* First = static_cast<const TFeeEarner*>(Cur.Bill()->FeeEarners()->ItemAt(0));
    ASSERT_NE(First, nullptr);
    EXPECT_TRUE(Text.contains(First->Description() + u'|' + First->Initials() + u'|')) << Text.toStdString();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(Q(" / ")).toStdString();
}

TEST_F(FeeEarnerSchedule, WithNothingToListNoFileIsWrittenAndTheUserIsToldWhy)
{
    struct TCase
    {
        TFeeEarnerInfo Info;
        int Threshold;
    };
    // No information, the narrative's, and a threshold the fee earners do
    // not exceed.
    for (const TCase& C : {TCase{fiNone, 10}, TCase{fiNarrative, 10}, TCase{fiScheduleThreshold, 999}}) {
        SCOPED_TRACE(int(C.Info));
        Prompts.Messages.clear();
        Bill()->SetFeeEarnerInfoInBill(C.Info);
        Bill()->SetFeeEarnerThreshold(C.Threshold);
        EXPECT_FALSE(Write());
        EXPECT_FALSE(QFile::exists(FileName()));
        ASSERT_EQ(Prompts.Messages.size(), 1);
        const QString& Message = Prompts.Messages.first();
        EXPECT_TRUE(Message.contains(Q("\"Fee Earner Schedule\""))) << Message.toStdString();
        EXPECT_TRUE(Message.contains(Q("\"Add Fee Earner information to the Bill\""))) << Message.toStdString();
        EXPECT_TRUE(Message.contains(Q("Bill Sections"))) << Message.toStdString();
    }
    // Above the threshold the schedule is written.
    Bill()->SetFeeEarnerInfoInBill(fiScheduleThreshold);
    Bill()->SetFeeEarnerThreshold(0);
    EXPECT_TRUE(Write());
    EXPECT_TRUE(QFile::exists(FileName()));
}

// Asked for as RTF and PDF in one run, a schedule with nothing to list is
// said to be so once; without the run's gathering each file type says it.
TEST_F(FeeEarnerSchedule, WithNothingToListARunOfTwoFileTypesSaysSoOnce)
{
    Bill()->SetFeeEarnerInfoInBill(fiNone);
    Choices()->SetFileTypeRTF(true);
    Choices()->SetFileTypePDF(true);
    QStringList Templates{Q("Fee Earner Schedule")};
    for (const bool Gathered : {false, true}) {
        SCOPED_TRACE(Gathered ? "gathered" : "said as it comes");
        Prompts.Messages.clear();
        {
            std::optional<TExportRunMessages> Run;
            if (Gathered)
                Run.emplace();
            EXPECT_FALSE(Engine.DoExportTemplates(Templates, edSchedule, false, ptNone));
            if (Gathered)
                EXPECT_TRUE(Prompts.Messages.isEmpty()) << "said before the run ended";
        }
        EXPECT_FALSE(QFile::exists(FileName()));
        ASSERT_EQ(Prompts.Messages.size(), Gathered ? 1 : 2) << Prompts.Messages.join(Q(" / ")).toStdString();
        EXPECT_TRUE(Prompts.Messages.first().contains(Q("\"Fee Earner Schedule\" was not written")));
    }
}

} // namespace
} // namespace kr::test
