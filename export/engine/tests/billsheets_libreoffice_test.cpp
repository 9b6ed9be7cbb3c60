// "Create Bill" with a column bill and its front sheet, back sheet,
// documents schedule and fee-earner schedule included with it, on a
// generated case file: one document, opened in LibreOffice (made into PDF
// headless and read back with pdftotext), with the sheets and schedules in
// the bill's order, the back sheet's certificates of the chosen group, the
// schedules' items, and the bill's totals as the exporting bill gives them.
// The same sheets and schedules written alone are documents of their own.
// Run alone with `ctest -L libreoffice`.

#include "bench/support/bigbill.h"
#include "core/work/feeearner.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"
#include "forms/formsclasses.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"

#include <QtCore/QDir>

#include <algorithm>

namespace {

using kr::test::Q;

class BillSheetsInLibreOffice : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        Converter.SetTimeout(180000);
        RegisterColumnBillClasses();
        RegisterFormsClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        for (const auto& [Name, Class, Group] :
             {std::tuple{"Full Bill", "T3ColTable", "Column Bill Templates"},
              {"Front Sheet", "TFrontSheetTableTemplate", "Front & Back Sheets"},
              {"Back Sheet", "TBackSheetTableTemplate", "Front & Back Sheets"},
              {"Documents Schedule", "TScheduleTableTemplate", "Document Schedules"},
              {"Documents Schedule - Traditional", "TScheduleTradTemplate", "Document Schedules"},
              {"Fee Earner Schedule", "TFEScheduleTableTemplate", "Document Schedules"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q(Group), 0, Funding, QString(), QString()),
                      nullptr)
                << Name;
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(300));
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        // The back sheet's certificates: a group of two before assessment,
        // the second an alternative, and one after.
        auto* Group = Presets.CertificateGroups().Add(std::make_unique<TCertificateGroup>());
        Group->SetDescription(Q("Inter Partes"));
        for (const auto& [Text, Post, Or] : {std::tuple{"The bill is both accurate and complete", false, false},
                                             {"No payments have been made on account", false, true},
                                             {"Payments after assessment", true, false}}) {
            auto* Item = Group->CertList().Add(std::make_unique<TCertificateGrouping>());
            Item->SetDescription(Q(Text));
            Item->SetPostAssessment(Post);
            Item->SetJoin(Or ? cjOr : cjAnd);
            auto* Certificate = Presets.Certificates().Add(std::make_unique<TValuePreset>());
            Certificate->SetDescription(Q(Text));
            Certificate->SetValue(Q(Text));
        }
        App.SetPresets(&Presets);
        TExportingBill* Bill = ExportingBill();
        ASSERT_NE(Bill, nullptr);
        Bill->SetCertificateGroup(Q("Inter Partes"));
        Bill->SetFeeEarnerInfoInBill(fiSchedule);
        Choices()->SetBillTemplate(Q("Full Bill"));
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    TExportingBill* ExportingBill()
    {
        return dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
    }
    QString Pdf(const QString& Template)
    {
        return kr::test::pdf::PdfText(Dir.filePath(QStringLiteral("Harbour v Quay (%1).pdf").arg(Template)));
    }
    void TearDown() override
    {
        App.SetPresets(nullptr);
        ExportRun::TearDown();
    }
    kr::TOfficeConverter Converter;
    TkrPresetsBase Presets;
};

TEST_F(BillSheetsInLibreOffice, IncludedWithTheBillTheyStandInTheBillsOrderWithItsFigures)
{
    Choices()->SetFrontSheet(true);
    Choices()->SetFrontSheetTemplate(Q("[Front Sheet, Back Sheet]"));
    Choices()->SetFrontSheetWithBill(true);
    Choices()->SetSchedule(true);
    Choices()->SetScheduleTemplate(Q("[Documents Schedule, Fee Earner Schedule]"));
    Choices()->SetScheduleWithBill(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("Full Bill"), false, dtFiles));

    // The companions went into the bill's file, not files of their own.
    for (const char* Alone : {"Front Sheet", "Back Sheet", "Documents Schedule", "Fee Earner Schedule"})
        EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("Harbour v Quay (%1).rtf").arg(Q(Alone)))))
            << Alone;
    const QString Text = Pdf(Q("Full Bill"));
    ASSERT_FALSE(Text.isEmpty()) << "LibreOffice made no PDF of the bill: "
                                 << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();

    const TExportingBillSchedules* Sch = ExportingBill()->Schedules();
    ASSERT_FALSE(Sch->GrandTotal().IsZero());
    const QString Total = QStringLiteral("£") + kr::test::pdf::Money(Sch->GrandTotal());
    const TFeeEarner* FirstFeeEarner = static_cast<const TFeeEarner*>(Cur.Bill()->FeeEarners()->ItemAt(0));
    ASSERT_NE(FirstFeeEarner, nullptr);
    // Front sheet with the case heading, the bill and its summary, the
    // schedule of fee earners, the documents schedule, then the back
    // sheet's certificates of the inter partes group.
    EXPECT_TRUE(kr::test::pdf::InOrder(
        Text, {Q("Case No:"), Q("Bill of Costs"), Q("Fee Earner Information"), Q("Part 1"), Q("SUMMARY"), Total,
               Q("Schedule of Fee Earners"), FirstFeeEarner->Initials(), Q("Schedule of Work Done"), Q("Engaged:"),
               Q("The bill is both accurate and complete"), Q("No payments have been made on account"),
               Q("Payments after assessment")}))
        << Text.toStdString();
    EXPECT_EQ(Text.count(Q("Schedule of Work Done")), 1);

    // Each companion after the bill begins a page of its own: run on after
    // the page before, LibreOffice cuts the back sheet's certificates off
    // at the foot of the page.
    const QStringList Pages = Text.split(u'\f');
    for (const char* Start : {"Schedule of Fee Earners", "Schedule of Work Done", "I certify that:"}) {
        const auto Page = std::find_if(Pages.begin(), Pages.end(),
                                       [&](const QString& P) { return P.contains(Q(Start)); });
        ASSERT_NE(Page, Pages.end()) << Start;
        const QString Before = Page->left(Page->indexOf(Q(Start)));
        for (const char* Earlier : {"SUMMARY", "Produced by", "Engaged:", "FE1"})
            EXPECT_FALSE(Before.contains(Q(Earlier))) << Start << " shares its page with \"" << Earlier << "\"";
    }
}

TEST_F(BillSheetsInLibreOffice, WrittenAloneEachIsADocumentOfItsOwn)
{
    Choices()->SetBill(false);
    Choices()->SetFrontSheet(true);
    Choices()->SetFrontSheetTemplate(Q("[Front Sheet]"));
    Choices()->SetSchedule(true);
    Choices()->SetScheduleTemplate(Q("[Documents Schedule, Documents Schedule - Traditional]"));
    // As "Create Bill" runs the kinds without the bill: their PDFs made
    // together at the end.
    Engine.BeginPDFBatch();
    QStringList Sheets{Q("Front Sheet")};
    QStringList Schedules{Q("Documents Schedule"), Q("Documents Schedule - Traditional")};
    Engine.DoExportTemplates(Sheets, edFrontSheet, false, ptNone);
    Engine.DoExportTemplates(Schedules, edSchedule, false, ptNone);
    Engine.EndPDFBatch();

    const QString Front = Pdf(Q("Front Sheet"));
    EXPECT_TRUE(kr::test::pdf::InOrder(Front, {Q("Case No:"), Q("Bill of Costs")})) << Front.toStdString();
    EXPECT_FALSE(Front.contains(Q("SUMMARY"))) << "a front sheet alone carries no bill";
    for (const char* Schedule : {"Documents Schedule", "Documents Schedule - Traditional"}) {
        const QString Text = Pdf(Q(Schedule));
        EXPECT_TRUE(kr::test::pdf::InOrder(Text, {Q("Schedule of Work Done"), Q("Attendances on Party"), Q("Engaged:")}))
            << Schedule << "\n"
            << Text.toStdString();
        EXPECT_FALSE(Text.contains(Q("SUMMARY"))) << Schedule;
    }
    EXPECT_FALSE(QFile::exists(Dir.filePath(Q("Harbour v Quay (Full Bill).rtf"))));
}

} // namespace
