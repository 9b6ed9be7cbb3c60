/*
 * Turns legal-aid activity descriptions into claim codes and back, tests whether an activity suits
 * a rate class, and fills several fixed pick lists. Two constant tables carry the data: one runs
 * from description to code and allowed group, the other from code to description. They do not
 * mirror each other, because several descriptions share a code. A look-up by description goes
 * through a hash built on first use, while a look-up by code walks the second table.
 */
#include "reference/codetables/laactivities.h"

#include <QtCore/QHash>
#include <QtCore/QLatin1StringView>

#include <cstdint>
#include <iterator>

namespace {

bool LASame(const QString& Text, const char* Entry)
{
    return QString::compare(Text, QLatin1StringView(Entry), Qt::CaseInsensitive) == 0;
}

// Rate classes by their stored values.
constexpr int LARatePreparation = 0;
constexpr int LARateAdvocacy = 1;
constexpr int LARateCounsel = 2;
constexpr int LARateTW = 3;
constexpr int LARateTC = 4;
constexpr int LARateLO = 5;
constexpr int LARateLI = 6;
constexpr int LARateRLO = 7;
constexpr int LARateUser1 = 8;
// User classes are tested as the range 8 to 11, so 9 and 10 need no constants of their own. The
// email class at 12 lies just outside that range and is judged by its group instead.
constexpr int LARateUser4 = 11;
constexpr int LARateEmail = 12;

// The groups of rate classes an activity is allowed for.
enum LAGroup : uint8_t {
    LANone = 0,
    // Each group is a separate bit, so a single AND finds whether a row and a rate class have one
    // in common. Seven of the eight bits are taken; a new group can use 128, and a further one
    // needs a wider type.
    LAPreparation = 1,
    LAAdvocacy = 2,
    LACounsel = 4,
    LATravelWaiting = 8,
    LATelephone = 16,
    LALetterOut = 32,
    LALetterIn = 64,
};

struct LAActivityRow
{
    const char* Description;
    const char* Code;
    uint8_t Groups;
};

// The pick list in order. An expert witness takes "AEX" in place of "AWI".
constexpr LAActivityRow LAActivityRows[] = {
    {"Attendance upon client", "ACL", LAPreparation},
    {"Attendance upon solicitor", "ASO", LAPreparation},
    {"Attendance upon/with Counsel at Conference", "ACO", LACounsel},
    {"Attendance upon other side", "AOS", LAPreparation},
    {"Attendance upon witness", "AWI", LAPreparation},
    {"Attendance upon site", "ASI", LAPreparation},
    {"Attendance upon court", "ACT", LAPreparation},
    {"Attendance upon other", "AOT", LAPreparation},
    {"Preparation - drafting attendance note", "DAN", LAPreparation},
    {"Preparation - drafting statement", "DST", LAPreparation},
    {"Preparation - drafting affidavit", "DAF", LAPreparation},
    {"Preparation - drafting instructions to Counsel", "DIC", LAPreparation},
    {"Preparation - drafting application", "DAP", LAPreparation},
    {"Preparation - drafting pleadings", "DPL", LAPreparation},
    {"Preparation - drafting agreement/settlement", "DAG", LAPreparation},
    {"Preparation - drafting consent order/undertakings/costs order", "DCN", LAPreparation},
    {"Preparation - drafting notice(s)", "DNO", LAPreparation},
    {"Preparation - Periodic file review", "DFL", LAPreparation},
    {"Preparation - drafting bill/claim form", "DBL", LAPreparation},
    {"Preparation - research", "RES", LAPreparation},
    {"Preparation - case plan", "OOT", LAPreparation},
    {"Preparation - other", "DOT", LAPreparation},
    {"Report - Research", "ROT", LAPreparation},
    {"Report - Periodic file review", "ROT", LAPreparation},
    {"Report - other", "ROT", LAPreparation},
    {"Report - Medical report", "RMD", LAPreparation},
    {"Report - other expert's report", "REX", LAPreparation},
    {"Report - Welfare report", "RWE", LAPreparation},
    {"Report - Counsel's opinion", "ROP", LAPreparation},
    {"Report - other report", "ROT", LAPreparation},
    {"Other (VHCC only)", "OOT", LAPreparation},
    {"Travel to court", "OOT", LATravelWaiting},
    {"Travel to attend client", "OOT", LATravelWaiting},
    {"Travel to attend witness", "OOT", LATravelWaiting},
    {"Travel to attend Counsel", "OOT", LATravelWaiting},
    {"Travel to attend site", "OOT", LATravelWaiting},
    {"Travel to attend other side", "OOT", LATravelWaiting},
    {"Travel - other", "OOT", LATravelWaiting},
    {"Waiting at court", "OOT", LATravelWaiting},
    {"Waiting - other", "OOT", LATravelWaiting},
    {"Routine Telephone Call", "OOT", LATelephone},
    {"Routine Letter In", "OOT", LALetterIn},
    {"Routine Letter Out", "OOT", LALetterOut},
    {"Advocacy - Directions Hearing", "HDI", LAAdvocacy},
    {"Advocacy - Interlocutory Hearing", "HIN", LAAdvocacy},
    {"Advocacy - Final Hearing", "HFN", LAAdvocacy},
    {"Advocacy - Other Hearing", "HOT", LAAdvocacy},
    {"Advocacy - In court behind counsel", "ACO", LACounsel},
    // The code itself: chosen, it sets the activity through the code.
    {"AEX", "AEX", LANone},
};

// Must stay the same text, apart from case, as the witness row above; if the two drift apart, an
// expert witness is given "AWI".
constexpr const char* LAWitness = "Attendance upon witness";
constexpr const char* LAOtherCode = "OOT";

// The codes that read back to a description, in code order.
struct LACodeRow
{
    const char* Code;
    const char* Description;
};

// A code shared in the pick list has one description here: "ACO" reads back as the conference, not
// as sitting behind counsel, and "ROT" as "Report - other report". "OOT" has no row, since it
// covers travel, waiting, calls and letters alike.
constexpr LACodeRow LACodeRows[] = {
    {"ACL", "Attendance upon client"},
    {"ASO", "Attendance upon solicitor"},
    {"ACO", "Attendance upon/with Counsel at Conference"},
    {"AOS", "Attendance upon other side"},
    {"AWI", "Attendance upon witness"},
    {"AEX", "Attendance upon witness"},
    {"ASI", "Attendance upon site"},
    {"ACT", "Attendance upon court"},
    {"AOT", "Attendance upon other"},
    {"DAN", "Preparation - drafting attendance note"},
    {"DST", "Preparation - drafting statement"},
    {"DAF", "Preparation - drafting affidavit"},
    {"DIC", "Preparation - drafting instructions to Counsel"},
    {"DAP", "Preparation - drafting application"},
    {"DPL", "Preparation - drafting pleadings"},
    {"DAG", "Preparation - drafting agreement/settlement"},
    {"DCN", "Preparation - drafting consent order/undertakings/costs order"},
    {"DNO", "Preparation - drafting notice(s)"},
    {"DFL", "Preparation - Periodic file review"},
    {"DBL", "Preparation - drafting bill/claim form"},
    {"RES", "Preparation - research"},
    {"DOT", "Preparation - other"},
    {"RMD", "Report - Medical report"},
    {"REX", "Report - other expert's report"},
    {"RWE", "Report - Welfare report"},
    {"ROP", "Report - Counsel's opinion"},
    {"ROT", "Report - other report"},
    {"HDI", "Advocacy - Directions Hearing"},
    {"HIN", "Advocacy - Interlocutory Hearing"},
    {"HFN", "Advocacy - Final Hearing"},
    {"HOT", "Advocacy - Other Hearing"},
};

// The rows by their descriptions in one case, made once: every value of a
// claim file asks, so a description is one look-up, not a walk of the list.
// The first row of a description is the one found.
const LAActivityRow* FindLAActivity(const QString& Description)
{
    // A function-local static is initialised once, even when several threads arrive together, and
    // is only read afterwards. The stored pointers stay valid because they point into the constant
    // table, which lives as long as the program.
    static const QHash<QString, const LAActivityRow*> Rows = [] {
        QHash<QString, const LAActivityRow*> ByText;
        for (const LAActivityRow& Row : LAActivityRows) {
            const QString Key = QString::fromLatin1(Row.Description).toCaseFolded();
            // QHash::insert replaces the value of a key it already holds, so without this test the
            // last row of a repeated description would win.
            if (!ByText.contains(Key))
                ByText.insert(Key, &Row);
        }
        return ByText;
    }();
    return Rows.value(Description.toCaseFolded(), nullptr);
}

// The groups whose activities a rate class allows; 0 allows none.
uint8_t LAGroupsOfRateClass(int RateClass)
{
    switch (RateClass) {
    case LARatePreparation:
        return LAPreparation;
    case LARateAdvocacy:
        return LAAdvocacy;
    case LARateCounsel:
        return LACounsel;
    case LARateTW:
        return LATravelWaiting;
    case LARateTC:
        return LATelephone;
    case LARateLO:
    case LARateEmail:
        return LALetterOut;
    case LARateLI:
        return LALetterIn;
    // An unlisted number such as -1 or 13 ends here as well, so every activity conflicts with it.
    case LARateRLO:
    default:
        return LANone;
    }
}

} // namespace

QString CanonicalLAActivity(const QString& Text)
{
    const LAActivityRow* Row = FindLAActivity(Text);
    return Row ? QString::fromLatin1(Row->Description) : Text;
}

// Not reversible in general: "Report - Research" gives "ROT", which reads back as "Report - other
// report". The pick-list entry "AEX" is itself a row, so it gives "AEX" whatever Expert says.
QString LAActivityDescriptionToCode(const QString& Description, bool Expert)
{
    // The empty text matches no row either, so it is "other" as well.
    const LAActivityRow* Row = FindLAActivity(Description);
    if (!Row)
        return QString::fromLatin1(LAOtherCode);
    if (Expert && LASame(Description, LAWitness))
        return QStringLiteral("AEX");
    return QString::fromLatin1(Row->Code);
}

// Stops at the first match. "AWI" and "AEX" give the same description, so a caller who needs the
// expert distinction must keep it separately and pass it back as Expert.
QString LACodeToActivityDescription(const QString& Code)
{
    for (const LACodeRow& Row : LACodeRows)
        if (LASame(Code, Row.Code))
            return QString::fromLatin1(Row.Description);
    return QString();
}

// "OOT" needs its own test because it has no row to read back, and an empty description otherwise
// means that the text is no code.
bool IsLAActivityCode(const QString& Text)
{
    return LASame(Text, LAOtherCode) || !LACodeToActivityDescription(Text).isEmpty();
}

bool IsLACodePrefix(const QString& Text, QString& Description)
{
    // Set before the walk, so it is filled or emptied on every path: "AC" returns true with an
    // empty Description, "ACL" returns true with "Attendance upon client".
    Description = LACodeToActivityDescription(Text);
    // Each code is cut to the length of Text and then compared, so "da" equals the "DA" of "DAN".
    // When Text is longer than the code, left() gives the whole code, and a four-letter text
    // equals none.
    for (const LACodeRow& Row : LACodeRows)
        if (QString::compare(Text, QLatin1StringView(Row.Code).left(Text.size()), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Example: "Travel to court" has group 8. Class 3 allows 8, the AND is not zero, and there is no
// conflict; class 0 allows 1, the AND is zero, and there is one.
bool LAActivityConflictsWithRateClass(const QString& Activity, int RateClass)
{
    // Decided before the look-up, so the user classes accept even a text that is not in the list.
    if (RateClass >= LARateUser1 && RateClass <= LARateUser4)
        return false;
    const uint8_t Allowed = LAGroupsOfRateClass(RateClass);
    const LAActivityRow* Row = FindLAActivity(Activity);
    return !Row || (Row->Groups & Allowed) == 0;
}

void GetLAActivityGroups(QStringList& List)
{
    List = {QStringLiteral("Attendances"), QStringLiteral("Preparation"), QStringLiteral("Hearings"),
            QStringLiteral("Travelling"), QStringLiteral("Waiting")};
}

void GetLAActivityDescriptions(QStringList& List) { List.append(kr::LAActivityDescriptions()); }

void GetHearingAttendanceTypes(QStringList& List)
{
    List.append({QStringLiteral("No Attendance"), QStringLiteral("Hearing (Solicitor Advocate)"),
                 QStringLiteral("Hearing (Counsel Advocate)"), QStringLiteral("Conference Without Counsel"),
                 QStringLiteral("Conference With Counsel"), QStringLiteral("Advocates' Meeting"),
                 QStringLiteral("Other Attendance")});
}

void GetProcEventTypes(QStringList& List)
{
    List = {QStringLiteral("Interim/Directions/Review Hearing"), QStringLiteral("Issues Resolution Hearing"),
            QStringLiteral("Case Management Conference"), QStringLiteral("Advocates Meeting"),
            QStringLiteral("Finding-of-Fact Hearing"), QStringLiteral("Pre-Hearing Review"),
            QStringLiteral("Final Hearing"), QStringLiteral("Conference"), QStringLiteral("Over-Run Payment"),
            QStringLiteral("Under-Run Payment")};
}

namespace kr {

// Built once, in the table's own order. Callers share this one list by reference and must copy it
// before changing anything.
const QStringList& LAActivityDescriptions()
{
    static const QStringList Descriptions = [] {
        QStringList List;
        for (const LAActivityRow& Row : LAActivityRows)
            List.append(QString::fromLatin1(Row.Description));
        return List;
    }();
    return Descriptions;
}

} // namespace kr
