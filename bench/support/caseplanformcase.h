// The case plan of the generated 100,000-item legal-aid case fed and
// calculated once for a staged case-plan template, as the case plan's
// writer leaves it before the template writes: the case-plan counterpart of
// the claim forms' case.
#pragma once

#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "core/bill/bill.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"

#include <QtCore/QTemporaryDir>

#include <memory>

namespace kr::bench {

template <class TPlanTemplate>
struct TCasePlanFormCase : TLegalAidBigCase
{
    explicit TCasePlanFormCase(const QString& TemplateName)
        : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        Template = CreateExportingTemplate<TPlanTemplate>(TemplateName, QStringLiteral("Legal Aid Case Plans"),
                                                          FormDir.path(), true, false, false, false, false, QString());
        TCasePlan& Plan = CasePlan();
        TBill* Bill = Cur.Bill();
        Plan.Reset();
        Plan.Clear();
        Template->SetTemplateVariables(&Plan);
        Bill->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan.Schedules()->Sort();
    }
    // The lines of every part of the plan, the costs part's among them.
    int Lines()
    {
        TCasePlanSchedules& S = *CasePlan().Schedules();
        int Count = S.CostsPart() ? S.CostsPart()->Items()->Count() : 0;
        for (TExportingList* List : {S.PreCPSections(), S.PostCPSections(), S.FutureStages()})
            for (int i = 0; i < List->Count(); ++i)
                Count += static_cast<TExportingPart*>(List->GetItem(i))->Items()->Count();
        return Count;
    }
    QTemporaryDir FormDir;
    TBenchWriterSource Source;
    std::unique_ptr<TPlanTemplate> Template;
};

} // namespace kr::bench
