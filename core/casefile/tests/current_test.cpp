// The current-object access point, owner lookups across the bill, the part
// column, the lists' category fields and the program clipboard's transfer.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/currentlists.h"
#include "core/casefile/file.h"
#include "core/framework/clipboardtransfer.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/category.h"
#include "core/model/notes.h"
#include "core/work/attendanceui.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "tests/support/recordingui.h"

#include <gtest/gtest.h>

namespace {

// Exercises the current-object holder, and the lookups, lists and clipboard that depend on what is
// current. A test makes a file through TCurrent or directly, adds parts, parties or work to its
// bill, chooses some as current and checks what the lookups then answer. Tests of gathered lists
// install their own TCurrent for the free functions and lists to consult, and put the former one
// back at the end. The fixture registers the case file classes before each test.
class CaseFile : public ::testing::Test
{
protected:
    void SetUp() override { RegisterCaseFileClasses(); }
};

} // namespace

TEST_F(CaseFile, BudgetModeFromTheCommandLine)
{
    struct Case
    {
        QStringList Arguments;
        bool BudgetMode;
    };
    // The switch is matched as a whole argument, in any letter case and at any place in the list,
    // so one extra letter makes it a different argument.
    const Case Cases[] = {{{QStringLiteral("/BREVANE")}, true},
                          {{QStringLiteral("case.krxd"), QStringLiteral("/brevane")}, true},
                          {{QStringLiteral("/BreVane")}, true},
                          {{}, false},
                          {{QStringLiteral("/BREVANEX")}, false}};
    for (const Case& C : Cases)
        EXPECT_EQ(kr::BudgetEditionRequested(C.Arguments), C.BudgetMode) << C.Arguments.join(' ').toStdString();
}

// The edition is one flag: the current-object access point and the work
// items' service read and set the application's, so a budgeting run never
// saves or opens files as the drafting edition.
TEST_F(CaseFile, OneEditionFlagForTheFileTheBillsAndTheWork)
{
    TCurrent Now;
    for (const bool Budget : {true, false}) {
        // The flag belongs to the application and outlives this test. The loop ends with false,
        // and the service sets it back to false below, so later tests start in the drafting
        // edition.
        Karvell->SetBudgetEdition(Budget);
        EXPECT_EQ(Now.BudgetMode(), Budget);
        EXPECT_EQ(AttsUI->BudgetMode(), Budget);
        EXPECT_EQ(Karvell->GetCaseFileExtension(), Budget ? QStringLiteral(".krxq") : QStringLiteral(".krxd"));
    }
    AttsUI->SetBudgetMode(true);
    EXPECT_TRUE(Now.BudgetMode());
    AttsUI->SetBudgetMode(false);
    EXPECT_FALSE(Karvell->BudgetEdition());
}

TEST_F(CaseFile, CurrentObjectsAndTheirPositions)
{
    TCurrent Now;
    // Before a file exists the lookups must cope with having nothing to search: a null bill and -1
    // for each position.
    EXPECT_EQ(Now.Bill(), nullptr);
    EXPECT_EQ(Now.BillIndex(), -1);
    EXPECT_EQ(Now.PartyIndex(), -1);
    EXPECT_EQ(Now.PartIndex(), -1);
    EXPECT_EQ(Now.PTAMode(), 1);

    // A new file comes with one bill, which is current at once. Now owns the file; the pointer is
    // kept to compare with later.
    TFile* File = Now.NewFile();
    ASSERT_NE(Now.Bill(), nullptr);
    EXPECT_EQ(Now.BillIndex(), 0);
    EXPECT_EQ(File->Bills()->Count(), 1);
    TBill* Bill = Now.Bill();
    std::vector<TPart*> Parts;
    for (int i = 0; i < 3; ++i)
        Parts.push_back(static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1)));
    Now.SetPart(Parts[2]);
    EXPECT_EQ(Now.PartIndex(), 2);
    // The position of the party work follows the current part, where an item was just added; that
    // part has no procedural step, so ProcIndex stays at -1.
    Parts[2]->PartyWork()->Add(nullptr, -1);
    EXPECT_EQ(Now.PartyWorkIndex(), 0);
    EXPECT_EQ(Now.ProcIndex(), -1);
    Bill->Parties()->Add(nullptr, -1);
    EXPECT_EQ(Now.PartyIndex(), 0);

    // A part taken out of the bill is no longer found.
    Bill->Parts()->Delete(Parts[2], false);
    // Delete with false takes the part out of the list without freeing it, so the test must own it
    // from here.
    std::unique_ptr<TPart> Removed(Parts[2]);
    EXPECT_EQ(Now.PartIndex(), -1);
    // Removed is destroyed before Now, which must not be left holding a pointer to the freed part.
    Now.SetPart(nullptr);

    // The file held before is handed back, not freed.
    std::unique_ptr<TFile> Before;
    Now.NewFile(&Before);
    EXPECT_EQ(Before.get(), File);

    // File is still valid here because Before owns it. Emptying its bills first makes the current
    // file one without any bill, which must answer as if there were no file.
    File->Bills()->Clear();
    Now.SetMyFile(std::move(Before));
    EXPECT_EQ(Now.Bill(), nullptr);
    EXPECT_EQ(Now.BillIndex(), -1);
}

TEST_F(CaseFile, GatheredListsFollowTheCurrentPartAndParty)
{
    TCurrent Now;
    // The gathering code asks the installed object, not a local one, so Now has to be installed
    // before the lists are filled and the former one restored before Now goes.
    TCurrent* Before = InstallCurrent(&Now);
    Now.NewFile();
    TBill* Bill = Now.Bill();
    Bill->Parties()->Add(nullptr, -1);
    Bill->Parties()->Add(nullptr, -1);
    auto* First = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    auto* Second = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    First->Documents()->Add(nullptr, -1);
    Second->Documents()->Add(nullptr, -1);
    TGridItem* Chosen = Second->Documents()->Add(nullptr, -1);
    Second->Documents()->SetCurrentItem(Chosen);
    // The attendance goes into the first part, though the current part is the second. It is found
    // because the party at index 1, chosen in the current part, is looked up in the other parts
    // too.
    First->PartyWorkAt(1)->Attendances()->Add(nullptr, -1);
    Second->PartyWork()->SetCurrentItemIndex(1);

    Now.SetPart(Second);
    // The gathered list takes its current item from the current part's own list, here the second
    // of that part's two documents.
    EXPECT_EQ(Bill->FillBillDocsList(true)->CurrentItem(), Chosen);
    EXPECT_EQ(Bill->FillBillPartyAttsList(true)->Count(), 1) << "the second party's work of every part";
    Now.SetPart(nullptr);
    InstallCurrent(Before);
}

TEST_F(CaseFile, SuccessFeeDisbursementsAreThoseOfTheCurrentFee)
{
    TCurrent Now;
    TCurrent* Before = InstallCurrent(&Now);
    Now.NewFile();
    TBill* Bill = Now.Bill();
    EXPECT_EQ(kr::BillListOfType(Bill, dtSuccessFeeDisbs), nullptr) << "no success fee, no list";
    auto* First = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    auto* Second = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    // The list is chosen by the current fee, so it changes from the second fee's disbursements to
    // the first's when the current item changes.
    Bill->SuccessFees()->SetCurrentItem(Second);
    EXPECT_EQ(kr::BillListOfType(Bill, dtSuccessFeeDisbs), Second->Disbursements());
    EXPECT_EQ(kr::FindCurrentList(dtSuccessFeeDisbs), Second->Disbursements());
    Bill->SuccessFees()->SetCurrentItem(First);
    EXPECT_EQ(kr::FindCurrentList(dtSuccessFeeDisbs), First->Disbursements());
    InstallCurrent(Before);
}

TEST_F(CaseFile, OwnersPartColumnAndCategoryFields)
{
    TFile File(nullptr);
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    std::vector<TPart*> Parts;
    for (int i = 0; i < 3; ++i)
        Parts.push_back(static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1)));
    // The note sits under a step, a part, a bill and the file, so each FindOwner call below climbs
    // a different distance.
    auto* Step = static_cast<TProceduralStep*>(Parts[2]->ProceduralSteps()->Add(nullptr, -1));
    TkrNoteItem* Note = Step->Notes()->AddNote(QStringLiteral("n"), false);

    EXPECT_EQ(Note->FindOwner(u"TBill"), Bill);
    EXPECT_EQ(Note->FindOwner(u"TPart"), Parts[2]);
    EXPECT_EQ(Note->FindOwner(u"TFile"), &File);
    EXPECT_EQ(Note->FindOwner(u"TKRWork"), nullptr); // the exact class only
    // The part at index 2 is shown counting from 1, as Part 3. The bill lies in no part and gives
    // an empty text.
    EXPECT_EQ(Step->DataString(cgcPart, false, false), QStringLiteral("Part 3"));
    EXPECT_EQ(Bill->DataString(cgcPart, false, false), QString());

    auto* Cat = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
    Cat->SetDescription(QStringLiteral("Grade A"));
    Cat->SetDescription2(QStringLiteral("Partner"));
    EXPECT_EQ(Bill->Category(QStringLiteral("Grade A")), Cat);
    // Category names are matched with their letter case.
    EXPECT_EQ(Bill->Category(QStringLiteral("grade a")), nullptr);

    QString Pre, Post;
    TkrDataList* Steps = Parts[2]->ProceduralSteps();
    // The last argument is the category name to translate. A known name gives the field asked for,
    // and an unknown one, such as Other, comes back unchanged.
    EXPECT_EQ(Steps->TranslateListField(QStringLiteral("CATEGORYNAME"), Pre, Post, QStringLiteral("Grade A")),
              QStringLiteral("Grade A"));
    EXPECT_EQ(Steps->TranslateListField(QStringLiteral("CATEGORYDESCRIPTION2"), Pre, Post, QStringLiteral("Grade A")),
              QStringLiteral("Partner"));
    EXPECT_EQ(Steps->TranslateListField(QStringLiteral("CATEGORYDESCRIPTION1"), Pre, Post, QStringLiteral("Other")),
              QStringLiteral("Other"));
    EXPECT_EQ(Bill->Categories()->TranslateListField(QStringLiteral("CATEGORYNAME"), Pre, Post, QStringLiteral("x")),
              QString());
}

TEST_F(CaseFile, DeletingAPartTellsTheHub)
{
    TRecordingUI Hub;
    // Declared after the hub, so the file is destroyed while the hub is still there to be told.
    TFile File(nullptr);
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TGridItem* Part = Bill->Parts()->Add(nullptr, -1);
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateList %1").arg(int(dtParts))));
    // The part about to be deleted is made the current object, so that the deletion has to clear
    // it.
    Hub.SetCurrentObject(static_cast<TkrObj*>(Part));
    // Adding the part already recorded calls; they are dropped because the whole list is compared
    // below.
    Hub.Calls.clear();
    Bill->Parts()->Delete(Part, true);
    EXPECT_EQ(Hub.CurrentObject(), nullptr);
    // The parts list stops the totals before its own steps, and the plain
    // deletion again.
    EXPECT_EQ(Hub.Calls, QStringList({QStringLiteral("StopCalcThread"), QStringLiteral("StopCalcThread"),
                                      QStringLiteral("CurrentBillPartsChanged"),
                                      QStringLiteral("InitialiseObjects"),
                                      QStringLiteral("UpdateList %1").arg(int(dtParts))}));
}

TEST_F(CaseFile, EmptyClipboardIsWrittenAsTypeNone)
{
    TRecordingUI Hub;
    Hub.ClipBoardClear();
    Hub.SetSystemClipboardText(QStringLiteral("copied text"));
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Snapshot");
    ClipboardTransfer(true, Root);
    TXmlNode Clip = Root.FindChild("Clipboard");
    ASSERT_TRUE(Clip);
    EXPECT_EQ(Clip.FindChild("ListType").Text(), QStringLiteral("255"));
    EXPECT_FALSE(Clip.FindChild("ItemCount")); // 0 is the default
    EXPECT_EQ(Clip.FindChild("Text").Text(), QStringLiteral("copied text"));
}

TEST_F(CaseFile, ClipboardRoundTripsInBothForms)
{
    TRecordingUI Hub;
    auto Fill = [&] {
        Hub.ClipBoardClear();
        Hub.SetClipboardType(dtNotes);
        // The leading space and the line ending show whether either form trims or changes a note's
        // text.
        for (const char* Text : {"first", " second\r\n"}) {
            auto Note = std::make_unique<TkrNoteItem>(nullptr);
            Note->SetNote(QString::fromLatin1(Text));
            Hub.ClipboardList().Append(std::move(Note));
        }
        Hub.SetSystemClipboardText(QStringLiteral("text"));
    };
    auto Check = [&](const char* Form) {
        EXPECT_EQ(Hub.ClipboardType(), int(dtNotes)) << Form;
        // An ASSERT inside a lambda leaves the lambda, not the test; here it keeps GetItem(1) from
        // running on a shorter list.
        ASSERT_EQ(Hub.ClipboardList().Count(), 2) << Form;
        EXPECT_EQ(static_cast<TkrNoteItem*>(Hub.ClipboardList().GetItem(1))->Note(), QStringLiteral(" second\r\n"));
        EXPECT_EQ(Hub.SystemClipboardText(), QStringLiteral("text")) << Form;
    };

    Fill();
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Snapshot");
    ClipboardTransfer(true, Root);
    // The list and the system text are both emptied before reading, so Check can pass only on what
    // the transfer brings back.
    Hub.ClipBoardClear();
    Hub.SetSystemClipboardText(QString());
    ClipboardTransfer(false, Root);
    Check("XML");

    Fill();
    kr::ByteStream Buffer;
    {
        // While a scope is open the transfer writes to its stream, and the node passed is empty.
        // The inner block closes the scope before the bytes are used.
        kr::StreamingScope Scope(Buffer);
        ClipboardTransfer(true, TXmlNode());
    }
    Hub.ClipBoardClear();
    Hub.SetSystemClipboardText(QString());
    kr::ByteStream Reading(Buffer.Data());
    {
        kr::StreamingScope Scope(Reading);
        ClipboardTransfer(false, TXmlNode());
    }
    Check("body");
    // Reading must consume exactly what was written, or data following the clipboard in a stream
    // would be read from the wrong place.
    EXPECT_TRUE(Reading.AtEnd());

    // A damaged body leaves the clipboard empty and raises nothing.
    kr::ByteStream Damaged(Buffer.Data().left(Buffer.Data().size() - 3));
    // The hub still holds the two notes from the check above, so the empty list below proves that
    // the failed read cleared them.
    kr::StreamingScope Scope(Damaged);
    EXPECT_NO_THROW(ClipboardTransfer(false, TXmlNode()));
    EXPECT_EQ(Hub.ClipboardList().Count(), 0);
    EXPECT_EQ(Hub.ClipboardType(), ClipboardTypeNone);
}
