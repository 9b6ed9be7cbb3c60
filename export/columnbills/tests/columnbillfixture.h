// The fixture of the column bills' tests: a bill of parts, each a hearing
// with an attendance and a court fee; a writer and item numbers of the
// test's own; and the table rows of the RTF written.
#pragma once

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krxml.h"
#include "core/framework/tokenizer.h"
#include "core/framework/tokenservices.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/bill/bill.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/columnbills/columnsettings.h"
#include "export/model/templateclasses.h"
#include "export/options/billexportchoices.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportphrase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <stdexcept>

namespace kr::test::columns {


inline QString Q(const char* s) { return QString::fromUtf8(s); }

class TestRTFSource final : public TExportRTFWriterSource
{
public:
    TestRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TestRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    QString Rtf() { return QString::fromLatin1(Writer.RTFBytes()); }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

class TestNumbers final : public TExportNumberService
{
public:
    TestNumbers() { FPrevious = InstallExportNumberService(this); }
    ~TestNumbers() override { InstallExportNumberService(FPrevious); }
    QString NextExportNumberStr() override { return QString::number(++Item); }
    QString CurrentExportNumberStr() const override { return QString::number(Item); }
    QString NextExportScheduleNumberStr() override { return QString::number(++Schedule); }
    QString CurrentExportScheduleNumberStr() const override { return QString::number(Schedule); }
    void ResetExportScheduleNumber() override { Schedule = 0; }
    int Item = 0;
    int Schedule = 0;

private:
    TExportNumberService* FPrevious = nullptr;
};

// Amount as a format phrase of the bill options prints it: the money pattern
// the phrase's text gives as a token format; empty for none.
inline QString PhraseFigure(const TExportPhrase* Format, Currency Amount)
{
    const QString Text = Format ? Format->Phrase() : QString();
    const TTokenParts Token = SplitTokenParts(QStringLiteral("$DATA.F") + Text + QStringLiteral("$"), true);
    return FormatMoneyPattern(Amount, Token.Format, 0);
}
// A figure of a main money column as the bills print it: the application's
// column format (pounds and pence two spaces apart by default), its blanks
// non-breaking so that the figure stays on one line.
inline QString ColumnFigure(Currency Amount)
{
    return PhraseFigure(BillExportOptions().ColumnFormat(), Amount).replace(QLatin1Char(' '), QChar(0x00A0));
}
// The same as a table cell's text reads, its spaces closed up.
inline QString CellFigure(Currency Amount) { return ColumnFigure(Amount).simplified(); }

// The table rows of the RTF, as the tests' reader sees them.
using TRow = kr::test::TRTFRow;

inline QList<TRow> Rows(const QString& Rtf)
{
    return kr::test::RTFStructure(Rtf).Rows();
}

inline void Say(TExportPhrase* Phrase, const char* Text)
{
    Phrase->SetPhrase(Q(Text));
    Phrase->SetUseLocal(true);
}

inline void Quiet(TExportingTemplate& T)
{
    for (const auto& Phrase : T.ExportOptions()->BillEP()->OwnPhrases()) {
        Phrase->SetPhrase(QString());
        Phrase->SetSimpleText(QString());
        Phrase->SetSimpleText2(QString());
        Phrase->SetUseLocal(true);
    }
    TBillExportOptions* P = T.ExportOptions()->BillEP();
    Say(P->ProcItem(), "|$DATA.Description$|");
    Say(P->ProcDescription(), "|$DATA.Description$|");
    Say(P->DisbursementItem(), "|$DATA.Description$|");
    Say(P->PartSummaryHeading(), "Summary of parts");
    Say(P->PartSummaryItem(), "Part");
}

// A fixture bill: each part a hearing with two attendances and a court fee.
class ColumnBillFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        RegisterColumnBillClasses();
        File = Current->NewFile();
        Bill = dynamic_cast<TExportingBill*>(Current->Bill()->CaseDetails()->ExportingBill());
        ASSERT_NE(Bill, nullptr);
        TExportingBillSectionProperties* S = Bill->ProcProperties();
        S->SetClaimType(bacAmounts);
        S->SetClaimInColumns(bitItem);
        S->SetNumbering(bitItem);
        S->SetShowInSchedule(bssNever);
        S->SetShowTotal(false);
        AddPart("att one", "fee one");
    }
    void TearDown() override { Current->SetMyFile(nullptr); }

    TExportingBillPart* AddPart(const char* Att, const char* Fee)
    {
        TExportingList* Parts = Bill->Schedules()->Parts();
        auto* Part = Parts->Append(std::make_unique<TExportingBillPart>(Bill->Schedules()));
        auto* Step = Part->ProcSteps()->Append(
            std::make_unique<TExportingBillProcSchItem>(Part, 0, Part->ProcSteps(), dtProcSteps));
        Step->SetDescription(Q("Hearing"));
        auto* Line = Step->Items()->Append(
            std::make_unique<TExportingBillSchItem>(Step, 0, Step->Items(), dtProcStepAtts));
        Line->SetWorkType(ewtProfit);
        Line->SetDescription(Q(Att));
        auto* Disb = Part->MiscDisbs()->Append(
            std::make_unique<TExportingBillSchItem>(Part, 0, Part->MiscDisbs(), dtMiscDisbs));
        Disb->SetWorkType(ewtDisb);
        Disb->SetDescription(Q(Fee));
        Disb->SetDisbursement(CourtFee);
        return Part;
    }

    // Prices the first two parts' first attendance and court fee: an hour
    // and a half and an hour and a quarter at 217.00 with VAT at 20%, and
    // court fees of 47.30 and 61.85.
    void PriceTwoParts(TExportingBillPart* First, TExportingBillPart* Second)
    {
        const struct
        {
            TExportingBillPart* Part;
            int Minutes;
            Currency Disbursement;
        } Parts[] = {{First, 90, Currency::FromPounds(47) + Currency::FromPence(30)},
                     {Second, 75, Currency::FromPounds(61) + Currency::FromPence(85)}};
        for (const auto& P : Parts) {
            P.Part->SetVatRate(Currency::FromPounds(20));
            auto* Step = dynamic_cast<TExportingBillProcSchItem*>(P.Part->ProcSteps()->GetItem(0));
            Step->SetVATRate(Currency::FromPounds(20));
            auto* Att = dynamic_cast<TExportingBillSchItem*>(Step->Items()->GetItem(0));
            Att->SetTime(P.Minutes);
            Att->SetRate(Currency::FromPounds(217));
            Att->SetRateClass(rcPreparation);
            Att->SetVATRate(Currency::FromPounds(20));
            dynamic_cast<TExportingBillSchItem*>(P.Part->MiscDisbs()->GetItem(0))->SetDisbursement(P.Disbursement);
        }
    }

    // Each part's court fee until a test prices it.
    const Currency CourtFee = Currency::FromPounds(50);
    TTestKarvell Karvell;
    TestNumbers Counter;
    TFile* File = nullptr;
    TExportingBill* Bill = nullptr;
};

} // namespace kr::test::columns
