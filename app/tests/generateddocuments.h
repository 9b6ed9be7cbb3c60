// What the tests that write every offered template from the generated
// cases share: the user's answers while "Create Bill" writes, the
// templates it offers a case by kind, and a fixture that generates a case
// as the command kr_write_casefile writes it, opens it as the user does and
// writes one template at a time as "Create Bill" writes it.
#pragma once

#include "app/tests/casedocumentsfixture.h"
#include "bench/support/generatedcase.h"

#include <QtCore/QDir>

#include <functional>
#include <initializer_list>

namespace kr::test {

// The user's answers: Yes to going on, No to converting a claim form into
// another (the case's own form is written as itself).
class TGoOnPrompt final : public TPromptService
{
public:
    TGoOnPrompt() { FPrevious = InstallPromptService(this); }
    ~TGoOnPrompt() override { InstallPromptService(FPrevious); }
    void ShowMessage(const QString& Text, TPromptKind) override { Messages << Text; }
    TPromptAnswer Ask(const QString& Text, TPromptKind, const QList<TPromptAnswer>& Buttons,
                      TPromptAnswer Default) override
    {
        if (Text.contains(u"convert")) {
            Declined = true;
            return TPromptAnswer::No;
        }
        return Buttons.contains(TPromptAnswer::Yes) ? TPromptAnswer::Yes : Default;
    }
    QStringList Messages;
    // A claim form was not converted to the case's own.
    bool Declined = false;

private:
    TPromptService* FPrevious = nullptr;
};

// The templates "Create Bill" offers the case, by kind (with those it
// lists as superseded when Superseded; the superseded case plans too when
// SupersededCasePlans, since a user may still write them).
inline QList<std::pair<TExportDocuments, QString>> OfferedTemplates(TExportEngine& Engine, const TBill& Bill,
                                                                    bool Budget, bool Superseded = false,
                                                                    bool SupersededCasePlans = false)
{
    const bool S = Superseded;
    const bool CLS = Bill.HasCLSWork(true), IP = Bill.HasIPWork(true), COP = Bill.ShowCLSIP() == btCOP,
               Crim = Bill.ShowCLSIP() == btCrim;
    QList<std::pair<TExportDocuments, TTemplateNames>> Kinds;
    const auto Add = [&Kinds](TExportDocuments K, const std::function<void(TTemplateNames&)>& Get) {
        TTemplateNames Names;
        Get(Names);
        Kinds.append({K, Names});
    };
    Add(edBreakdown, [&](TTemplateNames& N) { Engine.GetBreakdownTemplates(N, S, CLS, IP, COP); });
    if (Budget)
        Add(edCostsBudget, [&](TTemplateNames& N) { Engine.GetCostsBudgetTemplates(N, S, CLS, IP, COP); });
    else {
        Add(edBill, [&](TTemplateNames& N) { Engine.GetBillTemplates(N, S, CLS, IP, COP, Crim); });
        if (IP || COP) {
            Add(edJBill, [&](TTemplateNames& N) { Engine.GetJBillTemplates(N, S, CLS, IP, COP); });
            Add(edJBillSchedule, [&](TTemplateNames& N) { Engine.GetJBillScheduleTemplates(N, S, CLS, IP, COP); });
        }
        if (IP)
            Add(edCostsBudget, [&](TTemplateNames& N) { Engine.GetCostsBudgetTemplates(N, S, CLS, IP, COP); });
        if (CLS) {
            Add(edCLAIM1, [&](TTemplateNames& N) { Engine.GetClaim1Templates(N, S); });
            Add(edCasePlan, [&](TTemplateNames& N) { Engine.GetCasePlanTemplates(N, S || SupersededCasePlans); });
        }
        if (CLS && IP)
            Add(edCLSSchedule, [&](TTemplateNames& N) { Engine.GetCLSScheduleTemplates(N, S, true, true); });
        Add(edNOC, [&](TTemplateNames& N) { Engine.GetNOCTemplates(N, S, CLS, IP, COP); });
        Add(edMisc, [&](TTemplateNames& N) { Engine.GetMiscTemplates(N, S, CLS, IP, COP, Crim); });
        Add(edFrontSheet, [&](TTemplateNames& N) { Engine.GetFrontSheetTemplates(N, S, CLS, IP, COP, Crim); });
        Add(edSchedule, [&](TTemplateNames& N) { Engine.GetScheduleTemplates(N, S, CLS, IP, COP, Crim); });
        Add(edReport, [&](TTemplateNames& N) { Engine.GetReportTemplates(N, S, CLS, IP, COP, Crim); });
    }
    QList<std::pair<TExportDocuments, QString>> Out;
    for (const auto& [K, Names] : Kinds)
        for (const TNamedTemplate& N : Names)
            Out.append({K, N.Name});
    return Out;
}

class GeneratedCaseDocuments : public CaseDocuments
{
protected:
    // The case of Items work items that the generator's command writes with
    // Flags, changed by Change where given (as a user changes a generated
    // bill), saved as Name (".krxq" a budget case, in the budgeting edition)
    // and opened again as the user has it; documents as RTF.
    void OpenGenerated(const QString& Name, std::initializer_list<const char*> Flags, int Items,
                       const std::function<void(TFile&)>& Change = {})
    {
        QStringList Args;
        for (const char* F : Flags)
            Args << QString::fromLatin1(F);
        kr::bench::TGeneratedCaseOptions O;
        ASSERT_TRUE(kr::bench::ReadGeneratedCaseOptions(Args, O));
        O.Budget = Name.endsWith(u".krxq");
        App.SetBudgetEdition(O.Budget);
        CaseName = Name;
        const QString File = Dir.filePath(CaseName);
        const auto Made = kr::bench::MakeGeneratedCase(Items, O);
        if (Change)
            Change(*Made);
        ASSERT_TRUE(Made->SaveFile(QStringLiteral("User Save"), -1, File, true));
        ASSERT_NO_FATAL_FAILURE(Load(File));
        Choices()->SetFileTypeRTF(true);
    }
    // The files of the case's folder other than the case file.
    QStringList Made() const
    {
        QStringList Out;
        for (const QString& F : QDir(Dir.path()).entryList(QDir::Files))
            if (!F.startsWith(CaseName))
                Out << Dir.filePath(F);
        return Out;
    }
    // One template written as "Create Bill" writes it; the files it made
    // (only the case file stays from one template to the next).
    QStringList Write(TExportDocuments Kind, const QString& Template)
    {
        for (const QString& F : Made())
            QFile::remove(F);
        QStringList List{Template};
        GoOn.Declined = false;
        Engine.DoExportTemplates(List, Kind, Kind == edCLAIM1, ptNone);
        return Made();
    }

    QString CaseName;
    TGoOnPrompt GoOn;
    TRecordingUI UI;
};

} // namespace kr::test
