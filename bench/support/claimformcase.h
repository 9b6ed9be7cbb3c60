// The claim of the generated 100,000-item legal-aid case fed and calculated
// once for a claim form, as an export leaves it: what the CLAIM 1 and
// CLAIM 1A form benchmarks set up alike.
#pragma once

#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "export/options/exportoptionsclasses.h"

#include <QtCore/QTemporaryDir>

#include <memory>
#include <optional>

namespace kr::bench {

// The claim of the 100,000-item case fed and calculated once, as an export
// leaves it before the form TForm (named TemplateName). A form of one
// nature of proceedings (CLAIM 1A) gives its form type and the nature, set
// on every part and on the schedules as the claim road sets them.
template <class TForm>
struct TClaimFormCase : TLegalAidBigCase
{
    struct TNature
    {
        TClaim1FormType FormType;
        uint8_t Nature;
    };

    explicit TClaimFormCase(const QString& TemplateName, std::optional<TNature> Of = std::nullopt)
        : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        TClaim1& C = Claim();
        C.SetClaimType(cctLSC);
        TBill* Bill = Cur.Bill();
        if (Of) {
            C.SetFormType(Of->FormType);
            for (int p = 0; p < Bill->Parts()->Count(); ++p)
                static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedings(Of->Nature);
        }
        C.Reset();
        C.Clear();
        if (Of)
            C.SetSchedulesNatureOfProceedings(Of->Nature);
        Bill->CommitExportParts(bekCLAIM1, false);
        bool NotClaimed = false;
        Bill->AddWorkToCLAIM1(NotClaimed, dtFiles);
        C.Schedules()->Sort();
        C.Schedules()->SetRoutineParts();
        Template = CreateExportingTemplate<TForm>(TemplateName, QStringLiteral("Legal Aid Forms"), FormDir.path(), true,
                                                  false, false, false, false, QString());
    }
    QTemporaryDir FormDir;
    TBenchWriterSource Source;
    std::unique_ptr<TForm> Template;
};

} // namespace kr::bench
