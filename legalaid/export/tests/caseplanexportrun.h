// What the tests that export a case plan share: a case file whose bill has
// a legal-aid grade and fee earner, parts the test adds at 120.00 an hour
// in the stage it names (or as a numbered part of an events plan of a care
// case) with their procedural steps, and the totals schema put where the
// program looks for it.
#pragma once

#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/testpaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdio>

namespace kr::test {

// The schema where the program looks for it: beside the test program, which
// does not live where the program does. One rename puts it there, so that a
// program running beside this one never finds half of it.
inline void InstallCasePlanSchema()
{
    const QString Folder = DefaultSchemaFolder();
    QDir().mkpath(Folder);
    const QString Target = QDir(Folder).filePath(QStringLiteral("caseplantotals.xsd"));
    const QString Part = Target + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile::remove(Part);
    if (QFile::copy(kr::test::SourceDir() + QStringLiteral("/legalaid/caseplantotals.xsd"), Part)
        && std::rename(QFile::encodeName(Part).constData(), QFile::encodeName(Target).constData()) != 0)
        QFile::remove(Part);
}

class CasePlanExportRun : public ExportRun
{
protected:
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        ExportRun::SetUp();
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
        Choices()->SetBill(false);
    }
    // A part of the bill in the plan's stage Kind, at 120.00 an hour and 20%
    // VAT: the bill's own first part the first time.
    TPart* AddPart(TCasePlanPartType Kind)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = !Used && Bill.Parts()->Count() == 1 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetAmount(Currency::FromPounds(20));
        P->Options()->ExportSettings()->SetCasePlanPart(Kind);
        return P;
    }
    // A part of a care case in the plan's stage Kind, exported as the plan's
    // part Number.
    TPart* EventsPart(TCasePlanPartType Kind, int Number)
    {
        TPart* P = AddPart(Kind);
        P->SetNatureOfProceedings(cnpCare2010);
        TPartExportSettings* Settings = P->Options()->ExportSettings();
        Settings->SetCasePlanExport(etSpecificPart);
        Settings->SetCasePlanExportPart(Number);
        return P;
    }
    // A procedural step of P on Date, its brief description and its
    // description Brief.
    static TProceduralStep* Step(TPart* P, const char* Brief, const char* Date)
    {
        auto* St = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        St->SetBriefDescription(QString::fromUtf8(Brief));
        St->SetDescription(QString::fromUtf8(Brief));
        St->SetDate(QString::fromUtf8(Date));
        return St;
    }
    // A legal-aid disbursement of St of whole pounds, without VAT.
    static TDisbursement* Disb(TProceduralStep* St, const char* Description, int Pounds)
    {
        auto* D = static_cast<TDisbursement*>(St->Disbursements()->Add(nullptr, -1));
        D->SetDescription(QString::fromUtf8(Description));
        D->SetCLS(true);
        D->SetAmount(Currency::FromPounds(Pounds));
        return D;
    }
    // Minutes of preparation by the fee earner in List.
    static TAttendance* Att(TAttendanceList* List, const QString& Work, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Work);
        A->SetDate(QStringLiteral("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        A->SetTime(Minutes);
        return A;
    }
    TCasePlan& Plan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    bool Used = false;
};

} // namespace kr::test
