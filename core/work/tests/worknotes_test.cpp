// The notes of real work items as the exports add them: the prefix each
// kind of item gives (attendance, disbursement) and private notes left out.

#include "core/framework/tokenservices.h"
#include "core/model/notes.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/partywork.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/worknotes.h"
#include "tests/support/notesoption.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkNotes, EachKindOfItemGivesItsOwnPrefix)
{
    // The work classes are registered before the two lists below are asked to add items.
    RegisterWorkClasses();
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TNotesOn Option;
    TAttendanceList Atts(nullptr, dtDocuments, true);
    Atts.SetListName(QStringLiteral("Documents"));
    auto* A = static_cast<TAttendance*>(Atts.Add(nullptr, -1));
    A->SetDescription(QStringLiteral("Review"));
    A->SetDate(QStringLiteral("1/2/2024"));
    A->SetTime(12);
    A->Notes()->AddNote(QStringLiteral("public"), false);
    // The second argument marks a note as private, so of the two notes added here just the first
    // may reach Lines.
    A->Notes()->AddNote(QStringLiteral("hidden"), true);
    QStringList Lines;
    kr::AddWorkItemNotes(Lines, *A, true);
    ASSERT_EQ(Lines.size(), 1);
    // The date given as 1/2/2024 is expected padded to 01/02/2024. The prefix is matched up to the
    // opening bracket and again from the closing one, which leaves the text between them
    // unchecked.
    EXPECT_TRUE(Lines[0].startsWith(QStringLiteral("{\\i Documents 01/02/2024 Review (")));
    EXPECT_TRUE(Lines[0].endsWith(QStringLiteral("):} public")));

    TDisbursementList Disbs(nullptr, dtMiscDisbs, true);
    Disbs.SetListName(QStringLiteral("Disbursements"));
    auto* D = static_cast<TDisbursement*>(Disbs.Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Fee"));
    D->Notes()->AddNote(QStringLiteral("paid"), false);
    // Lines is reused, and the size check below expects one entry, so the attendance's line has to
    // go first.
    Lines.clear();
    kr::AddWorkItemNotes(Lines, *D, true);
    ASSERT_EQ(Lines.size(), 1);
    // A disbursement's prefix has neither the italic marks nor a date.
    EXPECT_TRUE(Lines[0].startsWith(QStringLiteral("Disbursements Fee (")));
    EXPECT_TRUE(Lines[0].endsWith(QStringLiteral("): paid")));
}

} // namespace
