// What the claim form tests share: a case with a claimed part at 20% VAT,
// a legal-aid fee earner at 120.00 an hour, the bill fed into the claim, and
// an RTF writer of the tests' own that the templates write into.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "export/model/exportingtemplate.h"
#include "export/model/tests/exportrtfsource.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/claimforms/claim1forms.h"
#include "legalaid/tests/claimcase.h"
#include "tests/support/recordingui.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QTemporaryDir>

#include <initializer_list>

namespace kr::test {

struct ClaimFormCase : ClaimCase
{
    TRecordingUI Hub;
    TTestRTFSource Source;
    QTemporaryDir Dir;
    TPart* Part = nullptr;
    QString Rtf;

    void SetUp() override
    {
        ClaimCase::SetUp();
        RegisterExportOptionsClasses();
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Legal aid"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
        Bill.VAT()->SetEnabled(true);
        Part = NewPart(20);
        Claim().SetClaimType(cctLSC);
    }

    // The bill's first part the first time, a new one after.
    TPart* NewPart(int VatPercent)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = Part == nullptr && Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                               : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int r = 0; r < P->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->Advocacy()->SetAmount(Currency::FromPounds(120));
            Rates->Email()->SetAmount(Currency::FromPounds(10));
        }
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Currency::FromPounds(VatPercent));
        return P;
    }

    TAttendance* Work(TPart* P, const QString& Description, int Minutes, TRateClass RC = rcPreparation)
    {
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Description);
        A->SetDate(QStringLiteral("12/3/2019"));
        A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        return A;
    }

    void Feed() { FeedPaperClaim(); }

    template <class T>
    std::unique_ptr<T> MakeTemplate()
    {
        return CreateExportingTemplate<T>(QStringLiteral("CLAIM1 v18"), QStringLiteral("Legal Aid Forms"), Dir.path(),
                                          true, false, false, false, false, QString());
    }

    // The claim prepared and written by T, read back (with the text fields
    // named when FormFields).
    TRTFDocument Export(TExportingTemplate& T, bool FormFields = false)
    {
        Source.Writer.Initialise();
        Source.Writer.SetDoFormFields(FormFields);
        T.SetTemplateVariables(&Claim());
        T.ApplyFontSettings();
        T.RTFExport(&Claim());
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        return RTFStructure(Rtf);
    }
};

// The names a test lists, as the form's texts.
inline QStringList Names(std::initializer_list<const char*> List)
{
    QStringList Out;
    for (const char* Name : List)
        Out << QString::fromLatin1(Name);
    return Out;
}

} // namespace kr::test
