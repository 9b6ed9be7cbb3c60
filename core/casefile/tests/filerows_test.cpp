// The case file as the root of the case walk: ids for everything a new file
// and a new part save, no id twice; lists by name; the explorer's details;
// draw attention from the bills; the hub's current object and the current
// part let go when the part holding them is deleted.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/limitation.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace {

class FileRows : public ::testing::Test
{
protected:
    void SetUp() override { RegisterCaseFileClasses(); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Now;
};

void CollectIDs(const TXmlNode& Node, QStringList& IDs)
{
    for (const TXmlNode& Child : Node.Children()) {
        if (Child.Name() == QLatin1String("KRID"))
            IDs << Child.Text().trimmed();
        CollectIDs(Child, IDs);
    }
}

TEST_F(FileRows, ANewFileAndANewPartSaveNoIdZeroAndNoIdTwice)
{
    TFile* File = Now.NewFile();
    auto* Part = static_cast<TPart*>(Now.Bill()->Parts()->Add(nullptr, -1));
    ASSERT_NE(Part, nullptr);
    for (TkrObj* Own : {static_cast<TkrObj*>(Now.Bill()), static_cast<TkrObj*>(Now.Bill()->VAT()),
                        static_cast<TkrObj*>(Part->VAT()), static_cast<TkrObj*>(Part->Options()),
                        static_cast<TkrObj*>(Part->CLSLimitation()), static_cast<TkrObj*>(Part->CostsHolder())})
        EXPECT_NE(Own->krID(), 0u);

    TXmlDocument Doc;
    Doc.LoadFromBytes(File->XMLFileBytes(QStringLiteral("test")));
    QStringList IDs;
    CollectIDs(Doc.Root(), IDs);
    ASSERT_FALSE(IDs.isEmpty());
    EXPECT_FALSE(IDs.contains(QStringLiteral("0")));
    EXPECT_EQ(QSet<QString>(IDs.begin(), IDs.end()).size(), IDs.size());
}

TEST_F(FileRows, ListsByNameDetailsAndAttention)
{
    TFile* File = Now.NewFile();
    EXPECT_EQ(File->FindList(QStringLiteral("BILLS")), File->Bills());
    EXPECT_EQ(File->FindList(QStringLiteral("parts")), Now.Bill()->Parts());
    EXPECT_EQ(File->FindList(QStringLiteral("No such list")), nullptr);
    TKRExplorationList Details;
    File->ExploreDetails(Details);
    ASSERT_FALSE(Details.isEmpty());
    EXPECT_EQ(Details.last().FField, QStringLiteral("Documents Tag"));
    EXPECT_EQ(Details.last().FValue, QStringLiteral("0"));
    EXPECT_FALSE(File->ChildDrawAttention());
    static_cast<TCategory*>(Now.Bill()->Categories()->Add(nullptr, -1))->SetDrawAttention(true);
    EXPECT_TRUE(File->ChildDrawAttention());
}

TEST_F(FileRows, DeletingAPartLetsGoOfTheCurrentObjectsInsideIt)
{
    Now.NewFile();
    TBill* Bill = Now.Bill();
    auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    auto* Work = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    UI->SetCurrentObject(Work);
    Now.SetPart(Part);
    Bill->Parts()->Delete(Part, true);
    EXPECT_EQ(UI->CurrentObject(), nullptr);
    EXPECT_EQ(Now.Part(), nullptr);
    EXPECT_EQ(Now.PartyWork(), nullptr);
    EXPECT_EQ(Now.ProcIndex(), -1);
}

} // namespace
