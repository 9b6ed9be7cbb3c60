// An export run through the real hub: building export lines copies the
// bill's dates into objects of their own, which must neither mark the case
// file as changed nor ask for the totals once per line.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/model/krdate.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/engine/exportengine.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CountingHub final : public TCommandHub
{
public:
    int TotalsAsked = 0;

protected:
    void RefreshAfterUpdate() override {}
    void DoUpdateTotals(bool) override { ++TotalsAsked; }
};

// Copies each attendance's date into a line of its own, as building the
// export document does.
class LineBuildingWriter final : public TExportFileWriter
{
public:
    explicit LineBuildingWriter(TBill& Bill) : FBill(Bill) {}
    std::vector<std::unique_ptr<TkrDate>> Lines;

    TExportingTemplate* ExportFile(TExportEngine&, const TExportFileRequest&) override
    {
        TPart* Part = static_cast<TPart*>(FBill.Parts()->GetItem(0));
        TAttendanceList* Atts = Part->Documents();
        for (int i = 0; i < Atts->Count(); ++i) {
            auto Line = std::make_unique<TkrDate>(nullptr);
            Line->Assign(static_cast<TAttendance*>(Atts->GetItem(i))->DateF());
            Lines.push_back(std::move(Line));
        }
        return nullptr;
    }

private:
    TBill& FBill;
};

} // namespace

TEST(HubExport, ExportingLeavesTheCaseFileUnchanged)
{
    RegisterCaseFileClasses();
    RegisterBillModelClasses();
    RegisterUserEditClasses();
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    Cur.NewFile();
    CountingHub H;
    H.Install();

    TBill& Bill = *Cur.Bill();
    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    for (int i = 0; i < 3; ++i) {
        auto* A = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
        A->DateF()->SetDateStr(QStringLiteral("1/2/2020"));
    }
    H.SetDataChangedFlag(false);
    H.TotalsAsked = 0;

    TExportEngine Engine;
    LineBuildingWriter Writer(Bill);
    Engine.SetFileWriter(&Writer);
    QStringList List{QStringLiteral("3 Column IP Bill")};
    Engine.DoExportTemplates(List, edBill, false, ptRTF);

    EXPECT_EQ(Writer.Lines.size(), 3u);
    EXPECT_FALSE(H.DataChangedFlag()) << "an export never marks the case file as changed";
    EXPECT_LE(H.TotalsAsked, 1) << "not once per line";

    H.Uninstall();
    InstallCurrent(Previous);
}
