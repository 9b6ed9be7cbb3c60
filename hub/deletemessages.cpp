/*
 * Builds the texts a user sees before selected objects are deleted: first a warning, then, for fee
 * earners, grades and counsel, the questions that follow it. Both entry points branch on the data
 * type and walk the selection, asking either the object itself or the bill that owns it whether
 * work would be lost. Objects of an unexpected class add no consequence or question, and neither
 * do those whose owning bill is needed but not found. The code only gathers text; showing it and
 * acting on the answers is left to the caller.
 */
#include "hub/deletemessages.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/model/party.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/timedattendance.h"

namespace kr {

namespace {

const QString DeleteBreak = QStringLiteral("\r\n\r\n");

// The owner is looked up by class name and then cast, so the result is null for a null Object, for
// one that is no TGridObject and for one whose owner is not a TBill. Callers have to test it
// before use.
TBill* DeleteOwningBill(TkrObj* Object)
{
    auto* Grid = dynamic_cast<TGridObject*>(Object);
    return Grid ? dynamic_cast<TBill*>(Grid->FindOwner(u"TBill")) : nullptr;
}

// Covers the same five types as the attendance case in DeleteItemMessages, and the two must be
// kept in step: a type added only there would get the empty string, and the warning would end in a
// number with no noun after it.
QString DeleteRoutineWord(TkrDataType DataType, bool Plural)
{
    switch (DataType) {
    case dtPartyWorkStandardTCs:
        return Plural ? QStringLiteral("standard telephone calls") : QStringLiteral("standard telephone call");
    case dtPartyWorkStandardLOs:
        return Plural ? QStringLiteral("standard letters out") : QStringLiteral("standard letter out");
    case dtPartyWorkStandardEOs:
        return Plural ? QStringLiteral("standard emails") : QStringLiteral("standard email");
    case dtPartyWorkStandardRLOs:
        return Plural ? QStringLiteral("COP routine letters") : QStringLiteral("COP routine letter");
    case dtPartyWorkStandardLIs:
        return Plural ? QStringLiteral("standard letters in") : QStringLiteral("standard letter in");
    default:
        return QString();
    }
}

// "You have recorded work within this part and all that work ...".
QString DeleteWorkWarning(const char* Preposition, bool One, const char* Singular, const char* Plural)
{
    // With "against", false and "parties" the sentence begins "You have recorded work against at
    // least one of these parties and all that work ...". The plural form says "at least one"
    // because the callers stop looking at the first object with work.
    return QStringLiteral("You have recorded work %1 ").arg(QLatin1String(Preposition))
           + (One ? QStringLiteral("this %1 ").arg(QLatin1String(Singular))
                  : QStringLiteral("at least one of these %1 ").arg(QLatin1String(Plural)))
           + QStringLiteral("and all that work will be irrevocably deleted if you proceed.");
}

// True as soon as one selected object is a T that passes the test. Objects of another class are
// passed over, so HasWork gets a reference to a real T, and an empty selection gives false.
template <class T, class Test>
bool DeleteAny(const QList<TkrObj*>& Selection, Test HasWork)
{
    for (TkrObj* Object : Selection)
        if (auto* Typed = dynamic_cast<T*>(Object); Typed && HasWork(*Typed))
            return true;
    return false;
}

// The work, embedded disbursements and pending work of fee earners; the
// scan stops once all three are found.
struct TPeopleWork
{
    // The flags only go from false to true, so one TPeopleWork can collect the findings for
    // several fee earners, even from different bills.
    bool Work = false;
    bool Embedded = false;
    bool Pending = false;
    bool All() const { return Work && Embedded && Pending; }
    void Add(TBill& Bill, TFeeEarner* FE)
    {
        // A flag already set short-circuits its check, so later calls look only for what is still
        // missing. The embedded check takes the fee earner's index in this bill's list rather than
        // the pointer, so FE has to belong to Bill.
        Work = Work || Bill.FeeEarnerHasWork(FE, false);
        Embedded = Embedded || Bill.FeeEarnerHasEmbeddedDisbs(Bill.FeeEarners()->IndexOf(FE));
        Pending = Pending || Bill.FeeEarnerHasPendingWork(FE);
    }
};

// Puts all findings into a single question, or returns an empty string when there is nothing to
// ask. These must bring its own full stop and trailing space, as in "this fee earner. ", because
// the text joined to it adds none.
QString DeletePeopleQuestion(const TPeopleWork& Found, const QString& These)
{
    if (Found.Work) {
        QString Text = QStringLiteral("You have recorded work against ") + These;
        // An embedded disbursement is mentioned only alongside recorded work; found alone it
        // raises no question.
        if (Found.Embedded)
            Text += DeleteBreak
                    + QStringLiteral("In addition the program has detected that one or more of the attendances "
                                     "that will be deleted contains an embedded disbursement. If you proceed these "
                                     "disbursements will be deleted also.");
        if (Found.Pending)
            Text += DeleteBreak + QStringLiteral("The program has also detected that you have assigned pending work against ")
                    + These;
        // Left without a full stop so that the remark on pending work can still be slotted in; the
        // return below closes the sentence.
        Text += DeleteBreak + QStringLiteral("If you proceed this work will be deleted");
        if (Found.Pending)
            Text += QStringLiteral(" (and the pending work will become unassigned)");
        return Text + QStringLiteral(". Do you want to proceed?");
    }
    // Pending work alone is not deleted but loses its assignment, hence the milder wording.
    if (Found.Pending)
        return QStringLiteral("You have assigned pending work against ") + These + DeleteBreak
               + QStringLiteral("If you proceed this pending work will become unassigned. Do you want to proceed?");
    return QString();
}

} // namespace

QString IndefiniteArticle(const QString& Name)
{
    static const QString Vowels = QStringLiteral("AEIOU");
    // The size test comes first, so an empty name never reaches at(0). "Attendance" gives "an ",
    // while "party" and the single letter "A" give "a ".
    return Name.size() >= 2 && Vowels.contains(Name.at(0).toUpper()) ? QStringLiteral("an ") : QStringLiteral("a ");
}

TDeleteMessages DeleteItemMessages(TkrDataType DataType, const QList<TkrObj*>& Selection)
{
    TDeleteMessages Result;
    // An empty selection is not One, so it takes the plural wording with a count of 0.
    const bool One = Selection.size() == 1;
    if (One) {
        const QString Name = DataTypeStrEx(DataType, false);
        Result.Major = QStringLiteral("You are about to delete ") + IndefiniteArticle(Name) + Name;
    } else {
        Result.Major = QStringLiteral("You are about to delete %1 ").arg(Selection.size()) + DataTypeStrEx(DataType, true);
    }

    QString Minor;
    switch (DataType) {
    case dtBills:
        if (DeleteAny<TBill>(Selection, [](TBill& B) { return B.HasWork(false); }))
            Minor = DeleteBreak + DeleteWorkWarning("within", One, "bill", "bills");
        break;
    case dtParties:
        if (DeleteAny<TParty>(Selection, [](TParty& Party) {
                const TBill* Bill = DeleteOwningBill(&Party);
                // The bill is asked by the party's description, not by the object. A party without
                // an owning bill counts as having no work.
                return Bill && Bill->PartyHasWork(Party.Description(), false, false);
            }))
            Minor = DeleteWorkWarning("against", One, "party", "parties");
        break;
    case dtParts:
        if (DeleteAny<TPart>(Selection, [](TPart& P) { return P.PartHasWork(false); }))
            Minor = DeleteWorkWarning("within", One, "part", "parts");
        break;
    case dtProcSteps:
        if (DeleteAny<TProceduralStep>(Selection, [](TProceduralStep& S) { return S.HasWork(false); }))
            Minor = DeleteWorkWarning("within", One, "procedural step", "procedural steps");
        break;
    case dtCostsBudgetPhases:
        // Said without checking whether any work is assigned; "Any work" keeps the sentence true
        // either way.
        Minor = QStringLiteral("Any work assigned to this phase will become unassigned.");
        break;
    case dtPartyWorkStandardTCs:
    case dtPartyWorkStandardLOs:
    case dtPartyWorkStandardEOs:
    case dtPartyWorkStandardRLOs:
    case dtPartyWorkStandardLIs: {
        // Ordinary counts rows, but Routine adds up Time(), since one routine row can stand for
        // several items. Two ordinary rows and one routine row with a Time of 6 give Ordinary 2
        // and Routine 6, and the line then names both figures.
        int Ordinary = 0;
        int Routine = 0;
        for (TkrObj* Object : Selection) {
            if (const auto* Att = dynamic_cast<const TKRTimedAttendance*>(Object))
                Att->IsRoutine() ? Routine += Att->Time() : ++Ordinary;
        }
        // Replaces the line built above, whose count is of selected rows. With no ordinary rows
        // the text goes straight to the routine figure, as in "You are about to delete 6 standard
        // letters out". When Routine is 0 the general line stays.
        if (Routine > 0) {
            QString Major = QStringLiteral("You are about to delete ");
            if (Ordinary == 1)
                Major += QStringLiteral("1 ") + DataTypeStr(DataType, false) + QStringLiteral(" and ");
            else if (Ordinary > 1)
                Major += QStringLiteral("%1 ").arg(Ordinary) + DataTypeStr(DataType, true) + QStringLiteral(" and ");
            Result.Major = Major + QStringLiteral("%1 ").arg(Routine) + DeleteRoutineWord(DataType, Routine >= 2);
            Result.TallMajor = true;
        }
        break;
    }
    default:
        break;
    }
    // Sets the consequences apart from the closing question; with no consequences the question
    // stands alone.
    if (!Minor.isEmpty())
        Minor += DeleteBreak;
    Result.Minor = Minor + QStringLiteral("Are you sure you want to do this?");
    return Result;
}

QStringList DeleteItemQuestions(TkrDataType DataType, const QList<TkrObj*>& Selection)
{
    QStringList Questions;
    const bool One = Selection.size() == 1;
    switch (DataType) {
    case dtFeeEarners: {
        TPeopleWork Found;
        // Findings from the whole selection go into one question, so several fee earners never
        // lead to several questions. The loop ends early once there is nothing left to find.
        for (TkrObj* Object : Selection) {
            auto* FE = dynamic_cast<TFeeEarner*>(Object);
            TBill* Bill = DeleteOwningBill(Object);
            if (!FE || !Bill)
                continue;
            Found.Add(*Bill, FE);
            if (Found.All())
                break;
        }
        const QString Text = DeletePeopleQuestion(
            Found, One ? QStringLiteral("this fee earner. ") : QStringLiteral("at least one of these fee earners. "));
        if (!Text.isEmpty())
            Questions << Text;
        break;
    }
    case dtCategories: {
        // Outside the budget edition grades are deleted without a further question.
        if (!Karvell->BudgetEdition())
            break;
        TPeopleWork Found;
        for (TkrObj* Object : Selection) {
            TBill* Bill = DeleteOwningBill(Object);
            if (!Bill)
                continue;
            // Fee earners refer to their grade by its index in the bill's category list, so the
            // grade's position is needed to find those who hold it. The work reported for a grade
            // is the work of these fee earners.
            const int Position = Bill->Categories()->IndexOf(dynamic_cast<TGridItem*>(Object));
            // Found is tested in the loop condition as well, so the scan of a long list stops as
            // soon as all three kinds have turned up.
            for (int I = 0; I < Bill->FeeEarners()->Count() && !Found.All(); ++I)
                if (auto* FE = dynamic_cast<TFeeEarner*>(Bill->FeeEarners()->GetItem(I));
                    FE && FE->CategoryIndex() == Position)
                    Found.Add(*Bill, FE);
            if (Found.All())
                break;
        }
        const QString Text = DeletePeopleQuestion(
            Found, One ? QStringLiteral("this grade. ") : QStringLiteral("at least one of these grades. "));
        if (!Text.isEmpty())
            Questions << Text;
        break;
    }
    case dtCounsel: {
        bool Work = false;
        bool Pending = false;
        for (TkrObj* Object : Selection) {
            auto* Counsel = dynamic_cast<TCounsel*>(Object);
            TBill* Bill = DeleteOwningBill(Object);
            if (!Counsel || !Bill)
                continue;
            // A check is skipped once its answer is yes, as in TPeopleWork::Add, but the loop
            // itself runs through the whole selection.
            Work = Work || Bill->CounselHasWork(Counsel, false, true, true);
            Pending = Pending || Bill->CounselHasPendingWork(Counsel);
        }
        const QString These = One ? QStringLiteral("this counsel. ") : QStringLiteral("at least one of these counsel. ");
        // Unlike fee earners and grades, counsel can bring two separate questions, recorded work
        // first and pending work second. The order of the list is the order in which they are to
        // be asked.
        if (Work)
            Questions << QStringLiteral("You have recorded work against ") + These
                             + QStringLiteral("If you proceed this work will be irrevocably deleted. ") + DeleteBreak
                             + QStringLiteral("Do you want to proceed?");
        if (Pending)
            Questions << QStringLiteral("You have assigned pending work against ") + These
                             + QStringLiteral("If you proceed this pending work will become unassigned. ") + DeleteBreak
                             + QStringLiteral("Do you want to proceed?");
        break;
    }
    default:
        break;
    }
    return Questions;
}

} // namespace kr
