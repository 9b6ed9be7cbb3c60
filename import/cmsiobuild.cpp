// The import run's builders: the walk of the work-data tree and the pending
// attendances, pending disbursements and embedded disbursements it makes,
// with the rules they share for parts, locations, parties, codes, phases
// and time texts.
#include "import/cmsio.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/locationcodes.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/model/autocoding.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/presets/presetsbase.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QDate>

namespace {

const QString Unassigned = QStringLiteral("Unassigned");

// Gives the child's text exactly as it stands, blanks included, so callers add trimmed() wherever
// blanks would upset a comparison or a lookup. The match on the element name is case-sensitive.
QString Child(TXmlNode Node, const char16_t* Name)
{
    return Node.FindChild(QStringView(Name), Qt::CaseSensitive).Text();
}

// "Activity" stands in for an empty "CMSActivity".
QString ImportedActivity(TXmlNode Node)
{
    // An empty "CMSActivity" counts the same as one that is not there: the test is on the text,
    // not on the element.
    const QString Activity = Child(Node, u"CMSActivity");
    return Activity.isEmpty() ? Child(Node, u"Activity") : Activity;
}

// The word "Unassigned", in any case, means that no counsel is named. Without this test the
// builders would add a counsel of that name to the bill.
bool IsCounselName(const QString& Name)
{
    return !Name.isEmpty() && Name.compare(Unassigned, Qt::CaseInsensitive) != 0;
}

// The pattern shown for a time form in the warning about mixed formats; a value that is not one of
// the three forms gives an empty text.
QString TimeFormName(TImportTimeForm Form)
{
    switch (Form) {
    case itfMinutes: return QStringLiteral("mm");
    case itfHours: return QStringLiteral("hh.h");
    case itfHoursMinutes: return QStringLiteral("hh:mm");
    default: return QString();
    }
}

} // namespace

// --- Small readers ---------------------------------------------------------------

QString TCMSIO::ReadTrimmedNodeString(TXmlNode Node, QAnyStringView Name)
{
    return Node.FindChild(Name, Qt::CaseSensitive).Text().trimmed();
}

// Turns an ISO date into day/month/year. Just the first ten characters are parsed, which drops a
// time of day: "2023-04-05T10:00:00" becomes "05/04/2023". Text that does not parse comes back
// trimmed but otherwise unchanged, so that the user's own wording is not lost.
QString TCMSIO::ReadNodeDate(TXmlNode Node)
{
    const QString Text = ReadTrimmedNodeString(Node, u"Date");
    if (Text.isEmpty())
        return Text;
    const QDate Date = QDate::fromString(Text.left(10), QStringLiteral("yyyy-MM-dd"));
    return Date.isValid() ? Date.toString(QStringLiteral("dd/MM/yyyy")) : Text;
}

// Code is trimmed even when the result is false, and callers that ignore the result rely on that.
// A failed call changes nothing else, so a second letter can be tried on the same text.
bool TCMSIO::NormaliseLetterCode(QChar Letter, QString& Code)
{
    Code = Code.trimmed();
    if (Code.size() < 2 || Code.front().toUpper() != Letter.toUpper())
        return false;
    bool Ok = false;
    const QString Digits = Code.mid(1);
    for (const QChar c : Digits)
        if (!c.isDigit())
            return false;
    // The conversion fails on a number too large for 64 bits, and the text then stays as it was.
    // "T0" is refused by the test for a number above 0.
    const qint64 n = Digits.toLongLong(&Ok);
    if (!Ok || n <= 0)
        return false;
    const QChar L = Letter.toUpper();
    // Leading zeros go with the conversion to a number, and C and D codes below 10 get one back:
    // "d3" becomes "D03" and "C12" stays "C12", while "T05" becomes "T5".
    Code = QString(L) + ((L == u'C' || L == u'D') && n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
    return true;
}

// Compares the whole text, in any case, with the names of the pick list for the kind of item.
// dtFiles is also the answer for no match, so a caller cannot tell a miss from an entry of that
// type.
TkrDataType TCMSIO::LocationFromPickList(const QString& Text, bool IsDisb)
{
    for (const kr::TLocation& Entry : IsDisb ? kr::GetDisbsLocations() : kr::GetAttsLocations())
        if (Entry.Name.compare(Text, Qt::CaseInsensitive) == 0)
            return Entry.DataType;
    return dtFiles;
}

// Gives the party's ID, or 0 for none. The party text is tried first, whatever the options; the
// description is consulted only when assignment to parties is on. A new party is made only from
// the party text, never from a description, and not in budget mode.
uint32_t TCMSIO::FindOrCreateParty(const QString& PartyText, const QString& Description, bool MayCreate)
{
    if (!TheBill)
        return 0;
    uint32_t ID = PartyText.isEmpty() ? 0 : uint32_t(TheBill->MatchParty(PartyText, true));
    // Both texts are tried with the second argument true before either is tried with false. The
    // description's match in the first round therefore wins over the party text's match in the
    // second.
    if (!ID && FAssignToParties) {
        if (!Description.isEmpty())
            ID = uint32_t(TheBill->MatchParty(Description, true));
        if (!ID && !PartyText.isEmpty())
            ID = uint32_t(TheBill->MatchParty(PartyText, false));
        if (!ID && !Description.isEmpty())
            ID = uint32_t(TheBill->MatchParty(Description, false));
    }
    if (!ID && MayCreate && !PartyText.isEmpty() && !Current->BudgetMode()) {
        auto* Party = static_cast<TParty*>(TheBill->Parties()->Add(nullptr, -1));
        Party->SetDescription(PartyText);
        Party->GetNextShortcut();
        ID = Party->krID();
    }
    return ID;
}

// --- Phases ----------------------------------------------------------------------

int TCMSIO::CMSPhaseCode(const QString& Text)
{
    static const std::pair<const char16_t*, int> Words[] = {
        {u"UNASS", 0},   {u"PREACT", 20},    {u"ISSPLEA", 30}, {u"CMC", 50},    {u"DISCL", 70},   {u"WITNESS", 80},
        {u"EXPERT", 90}, {u"PTR", 100}, {u"TRIPREPC", 110}, {u"TRIAL", 120}, {u"ADRSET", 130},
    };
    for (const auto& [Word, Phase] : Words)
        if (Text.compare(QStringView(Word), Qt::CaseInsensitive) == 0)
            return Phase;
    return -1;
}

// Reduces a text to what phase names are compared by, so that blanks, hyphens and other
// punctuation make no difference: "Pre-Action" and "Pre Action" both give "PreAction".
QString TCMSIO::LettersAndDigits(const QString& Text)
{
    QString Result;
    for (const QChar c : Text)
        if (c.isLetterOrNumber())
            Result += c;
    return Result;
}

// A name with a slash also matches by either side of its first slash. For a name
// "Issue/Pleadings", the texts "issue", "PLEADINGS" and "Issue Pleadings" would all match.
bool TCMSIO::PhaseNameMatches(const QString& Text, const QString& Name)
{
    const QString T = LettersAndDigits(Text);
    if (T.compare(LettersAndDigits(Name), Qt::CaseInsensitive) == 0)
        return true;
    const qsizetype Slash = Name.indexOf(u'/');
    if (Slash < 0)
        return false;
    return T.compare(LettersAndDigits(Name.left(Slash)), Qt::CaseInsensitive) == 0
           || T.compare(LettersAndDigits(Name.mid(Slash + 1)), Qt::CaseInsensitive) == 0;
}

// Tries fixed wordings first, then the names in the phase list. The fixed wordings are compared as
// written apart from case, without the loosening of PhaseNameMatches, so each accepted spelling is
// listed. The caller is expected to have trimmed the text.
int TCMSIO::GuessPhaseFromText(const QString& Text) const
{
    const auto Is = [&Text](std::initializer_list<const char16_t*> Words) {
        for (const char16_t* w : Words)
            if (Text.compare(QStringView(w), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Returns 0 and not -1: the text is recognised as meaning no phase, which stops
    // AssignImportedPhase from looking further and perhaps creating a contingent phase of that
    // name.
    if (Is({u"Unassigned", u"Solicitor/Client"}))
        return 0;
    if (Is({u"Pre Action", u"Pre-Action", u"PreAction"}))
        return 20;
    if (Is({u"Trial Prep"}))
        return 110;
    if (Is({u"cmc"}))
        return 50;
    if (Is({u"ptr", u"Pre-Trial Review"}))
        return 100;
    // Only the beginning counts for this and the next test, so any longer text starting with the
    // word is taken too. Both come before the list of phases and so win over a name in it.
    if (Text.startsWith(u"budgeting", Qt::CaseInsensitive))
        return 15;
    if (Text.startsWith(u"interim", Qt::CaseInsensitive))
        return 95;
    kr::PickList Phases;
    // The list is fetched for the coding bill, and the first phase whose name matches is taken.
    kr::GetPhases(Phases, true, true, WorkUI->CodingBill());
    for (const kr::PickItem& Phase : Phases)
        if (PhaseNameMatches(Text, Phase.Text))
            return Phase.Object;
    return -1;
}

// Sets the item's phase from "PhaseCode" or, when that element is absent, from "Phase". A
// "PhaseCode" that is present but empty still counts and gives phase 0, without a look at "Phase".
// With no bill, or when nothing matches, the phase is 0.
void TCMSIO::AssignImportedPhase(TKRWork* Item, TXmlNode Node)
{
    int Phase = 0;
    if (TheBill) {
        TXmlNode Code = Node.FindChild(u"PhaseCode", Qt::CaseSensitive);
        if (Code) {
            QString Text = Code.Text();
            // The result is ignored on purpose: a text such as "p03" becomes "P3", and any other
            // text is at least trimmed for the lookups that follow.
            NormaliseLetterCode(u'P', Text);
            // The lookups run from the strictest to the loosest: a phase code, a task code that
            // implies a phase, the automatic phase for the text, and last the names. Up to that
            // point 0 means not found, and the next lookup is tried.
            int p = Text.isEmpty() ? 0 : TCodeLookup::GetPhaseIndexFromPhaseCode(Text);
            if (p == 0 && !Text.isEmpty())
                p = TCodeLookup::GetPhaseIndexFromTaskCode(Text);
            if (p == 0 && !Text.isEmpty())
                p = ::AutoPhase(Text, 0);
            if (p == 0 && !Text.isEmpty()) {
                // From here a miss is negative and 0 is an answer. The contingent phase lookup
                // comes last because it may create a phase; if it ran sooner, an ordinary phase
                // name or word could end up as a new contingent phase.
                p = GuessPhaseFromText(Text);
                if (p < 0)
                    p = CMSPhaseCode(Text);
                if (p < 0)
                    p = TheBill->GetContingentPhaseCodeFromName(Text, FCreateContingentPhase);
            }
            Phase = std::max(p, 0);
        } else if (TXmlNode Word = Node.FindChild(u"Phase", Qt::CaseSensitive)) {
            QString Text = Word.Text();
            NormaliseLetterCode(u'P', Text);
            // The phase of a "COND" item is named by the element's attribute, not by its text. The
            // lookup may create it when that option is on.
            if (Text.compare(u"COND", Qt::CaseInsensitive) == 0)
                Phase = TheBill->GetContingentPhaseCodeFromName(Word.Attribute(u"ConditionalPhaseName"),
                                                                FCreateContingentPhase);
            else
                Phase = std::max(CMSPhaseCode(Text), 0);
        }
    }
    // A contingent phase that was not found may still be negative here; the item gets 0 instead.
    Item->SetActualPhase(std::max(Phase, 0));
}

// --- Codes -------------------------------------------------------------------------

QString TCMSIO::ImportedTaskCode(const QString& Text, bool Disb, TKRWork& Item)
{
    QString Code = Text.trimmed();
    if (Code.isEmpty())
        return Code;
    NormaliseLetterCode(u'T', Code);
    // A disbursement keeps a four-character US task code as it is; for an attendance the same code
    // is replaced by its J-code equivalent in the next step.
    const bool KeepUS = Disb && Code.size() == 4 && TCodeLookup::CodeType(Code) == uctUSTask;
    if (!KeepUS && TCodeLookup::CodeType(Code) == uctUSTask)
        Code = TCodeLookup::JCodeEquivalent(Code);
    else if (Code.size() < 4) {
        // Short forms such as "T5", which "T05" has become by now, are converted here. When there
        // is no J-code for one, the text is kept for the lookup by name below.
        const QString J = TCodeLookup::NewBillCodeToJCode(Code);
        if (!J.isEmpty())
            Code = J;
    }
    if (Code.size() == 4 && (TCodeLookup::CodeType(Code) == uctUKTask || KeepUS))
        return Code.toUpper();
    QString Found = TCodeLookup::TaskCode(Code);
    // The item itself goes to the guesser, so the builders fill in its description, location and
    // time before they ask for codes.
    if (Found.isEmpty())
        Found = ::AutoTask(Item, Code, QString(), QString());
    return Found.toUpper();
}

QString TCMSIO::ImportedActivityCode(const QString& Text, TKRWork& Item)
{
    // "A" is the letter of the short activity codes and "C" that of the Court of Protection ones.
    // The guess works on the item as built so far.
    return ImportedActExpCode(Text, u'A', u'C', uctActivity,
                              [&Item](const QString& Code) { return AutoActivity(Item, Code, QString()); });
}

QString TCMSIO::ImportedExpenseCode(const QString& Text, TKRWork&)
{
    // The same path with the letters "X" and "D". The guess uses the text alone, so the item is
    // not needed.
    return ImportedActExpCode(Text, u'X', u'D', uctExpense, [](const QString& Code) { return AutoExpense(Code, QString()); });
}

QString TCMSIO::ImportedActExpCode(const QString& Text, QChar Letter, QChar COPLetter, TUTBMSCodeType Kind,
                                   const std::function<QString(const QString&)>& Guess)
{
    // The code's own letter is tried before the Court of Protection letter. A match on the first,
    // say "a5" made "A5", goes on to the conversion of short codes; a match on the second is
    // converted by its own table.
    QString Code = Text.trimmed();
    if (Code.isEmpty())
        return Code;
    // A Court of Protection form ("C05", "D3") becomes its J-code.
    if (!NormaliseLetterCode(Letter, Code) && NormaliseLetterCode(COPLetter, Code))
        Code = TCodeLookup::COPCodeToJCode(Code);
    else if (Code.size() < 4) {
        const QString J = TCodeLookup::NewBillCodeToJCode(Code);
        if (!J.isEmpty())
            Code = J;
    }
    if (Code.size() == 4 && TCodeLookup::CodeType(Code) == Kind)
        return Code.toUpper();
    // The lookup by name can return a code of another kind, or none. Only one of the wanted kind
    // is accepted; otherwise the text is passed to the guess.
    QString Found = TCodeLookup::ActivityExpenseCode(Code);
    if (TCodeLookup::CodeType(Found) != Kind)
        Found = Guess(Code);
    return Found.toUpper();
}

// Runs after the imported codes and phase have been set, so that the automatic coding starts from
// what the file supplied. Any other setting leaves the item as imported.
void TCMSIO::ApplyImportedCoding(TKRWork& Item)
{
    if (FAssignPTAs == iptBlank)
        ::ApplyAutoPTA(Item, rcBlank, FNoPhaseConflicts);
    else if (FAssignPTAs == iptAll)
        ::ApplyAutoPTA(Item, rcAll, FNoPhaseConflicts);
}

void TCMSIO::AddImportedNotes(TKRWork& Item, TXmlNode Node)
{
    // An empty node as the starting point asks for the first note; each note found is then the
    // starting point for the next, which keeps them in document order.
    for (TXmlNode Note = NextNoteElement(Node, TXmlNode()); Note; Note = NextNoteElement(Node, Note))
        Item.Notes()->AddNote(Note.Text(), false);
}

// --- Proposals -------------------------------------------------------------------

TPart* TCMSIO::ProposePart(TXmlNode Node, const QString& DateText)
{
    if (!TheBill)
        return nullptr;
    if (Current->BudgetMode())
        return nullptr;
    TkrDataList* Parts = TheBill->Parts();
    const QString Named = Child(Node, u"Part");
    if (FUseSpecPart && !Named.trimmed().isEmpty()) {
        for (int i = 0; i < Parts->Count(); ++i) {
            auto* Part = static_cast<TPart*>(Parts->GetItem(i));
            if (Part->Description().compare(Named.trimmed(), Qt::CaseInsensitive) == 0)
                return Part;
        }
        // No part has this name yet, so one is added to the bill. Later items with the same name,
        // in any case, find it in the loop above and share it.
        auto* Part = static_cast<TPart*>(Parts->Add(nullptr, -1));
        Part->SetDescription(Named.trimmed());
        return Part;
    }
    if (FAssignToParts) {
        TkrDate Date;
        // A date that cannot be read proposes no part. Where the ranges of parts overlap, the
        // first in the bill's order is taken.
        if (!Date.SetDateStr(DateText))
            return nullptr;
        // A date outside every part gives none: no unrelated part serves
        // the fee earner's rates.
        for (int i = 0; i < Parts->Count(); ++i) {
            auto* Part = static_cast<TPart*>(Parts->GetItem(i));
            if (Part->DateIsInRange(Date, false))
                return Part;
        }
    }
    return nullptr;
}

// Tries one source after another until one gives something other than dtFiles, which serves as
// both the default and the sign of a miss. The order is the "Location" text as input, the presets,
// the pick list, and finally the item's own activity or description.
TkrDataType TCMSIO::ImportedLocation(TXmlNode Node, bool IsDisb, const QString& Description, const QString& Activity)
{
    const QString Text = Child(Node, u"Location").trimmed();
    TkrDataType Location = kr::GetLocationDataTypeFromInput(!IsDisb, Text);
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    if (Location == dtFiles && !Text.isEmpty() && Presets)
        Location = IsDisb ? Presets->DisbsDataType(Text) : Presets->AttsDataType(Text);
    if (Location == dtFiles && !Text.isEmpty())
        Location = LocationFromPickList(Text, IsDisb);
    // This step does not need a "Location" text: it is what places items whose file gives none.
    // The option chooses whether the description or the activity is looked up in the presets.
    if (Location == dtFiles && FAssignToLocations && Presets) {
        const QString& On = FAssignLocationOn == iatDescription ? Description : Activity;
        Location = IsDisb ? Presets->DisbsDataType(On) : Presets->AttsDataType(On);
    }
    return Location;
}

// --- The walk ----------------------------------------------------------------------

void TCMSIO::WalkWorkTree(TXmlNode Node, TAttendance* Att)
{
    if (FAbortImportCancel || !Node)
        return;
    const bool IsAtt = Node.NameIs(u"Attendance", Qt::CaseSensitive);
    const bool IsDisb = !IsAtt && Node.NameIs(u"Disbursement", Qt::CaseSensitive);
    if (!IsAtt && !IsDisb) {
        for (TXmlNode c = Node.FirstChild(); c && !FAbortImportCancel; c = c.NextSibling())
            WalkWorkTree(c, Att);
        return;
    }
    if (FBuildHook)
        FBuildHook();
    if (IsAtt)
        BuildPendingAttendance(Node);
    else if (Att)
        BuildEmbeddedDisbursement(Node, Att);
    else
        BuildPendingDisbursement(Node);
    // Progress is reported after the item is complete. A refusal sets the flag that every loop of
    // the walk tests, so the recursion unwinds without starting another item.
    if (!ItemProgress())
        FAbortImportCancel = true;
}

// Builds one attendance in the temporary list and then walks its children. The order matters: part
// before fee earner, descriptive fields and time before codes, codes and phase before automatic
// coding, and all of these before the embedded disbursements.
void TCMSIO::BuildPendingAttendance(TXmlNode Node)
{
    auto* Item = static_cast<TPendingAttendance*>(FTempAttList->Add(nullptr, -1));
    const QString Date = Child(Node, u"Date");
    Item->SetDate(Date);
    TPart* Part = ProposePart(Node, Date);
    if (Part)
        Item->SetProposedPartID(int32_t(Part->krID()));
    else if (Current->BudgetMode())
        // The budgeting edition's items go to the current part: no proposal,
        // but its rates serve the fee earner.
        Part = Current->Part();
    const QString Activity = ImportedActivity(Node);
    Item->SetCMSActivity(Activity);
    const QString Description = Child(Node, u"Description");
    Item->SetDescription(Description);
    Item->SetProposedLocation(ImportedLocation(Node, false, Description, Activity));
    Item->SetProposedPartyID(int32_t(FindOrCreateParty(Child(Node, u"Party").trimmed(), Description, FCreateParties)));

    // The rate and category are kept as text as the file gave them, whether or not a fee earner,
    // category or rate is made from them further down.
    Item->SetCMSHourlyRate(Child(Node, u"HourlyRate"));
    Item->SetCMSCategory(Child(Node, u"Category"));
    const QString RateType = Child(Node, u"RateType").trimmed();
    if (!RateType.isEmpty())
        Item->SetRateClassName(RateType);
    Item->SetEntryNoStr(Child(Node, u"EntryNo"));

    const QString FeeEarner = Child(Node, u"FeeEarner").trimmed();
    const QString Counsel = Child(Node, u"Counsel").trimmed();
    // A line naming only counsel must have no fee earner. The index -1 says so, and lets the
    // counsel step below take effect.
    if (FeeEarner.isEmpty() && !Counsel.isEmpty()) {
        Item->SetWorkAssignmentIndex(-1);
    } else if (TheBill) {
        // Rates belong to a part, so without one the fee earner is set by name alone, even when
        // the option is on. A rate that cannot be read counts as zero.
        if (FCreateCategoriesAndRates && Part) {
            Currency Rate;
            if (!TryStrToMoney(Child(Node, u"HourlyRate").trimmed(), Rate))
                Rate = Currency();
            AssignImportedFeeEarner(Item, Part, FeeEarner, Child(Node, u"Category").trimmed(), Rate);
        } else {
            Item->SetFeeEarnerNameEx(FeeEarner, TheBill, false);
        }
        // The fee earner may not have been resolved; everything that follows on it is skipped
        // then.
        TFeeEarner* FE = Item->WorkAssignmentIndex() >= 0 ? TheBill->FeeEarnerFromWA(Item->WorkAssignmentIndex()) : nullptr;
        const QString Category2 = Child(Node, u"Category2").trimmed();
        // The second description is only filled in when blank, so the first item to supply one
        // decides it. Initials are different: each item that has them overwrites the last.
        if (FE && !Category2.isEmpty() && FE->Category() && FE->Category()->Description2().isEmpty())
            FE->Category()->SetDescription2(Category2);
        const QString Initials = Child(Node, u"FE_Initials").trimmed();
        if (FE && !Initials.isEmpty())
            FE->SetInitials(Initials);
    }
    // A fee earner takes precedence: counsel is assigned only when no fee earner was. An unknown
    // name is added to the bill first, and its index is then looked up again, as the add may
    // change it.
    if (IsCounselName(Counsel) && Item->WorkAssignmentIndex() < 0 && TheBill) {
        if (TheBill->FindCAIndex(Counsel) < 0)
            TheBill->AddCounselNamed(Counsel);
        Item->SetCounselAssignmentIndex(TheBill->FindCAIndex(Counsel));
    }

    // Time: the minus is the negative-time flag.
    QString Time = Child(Node, u"Time");
    // The sign has to go before the form is determined, so that "-1:30" is judged as "1:30" with
    // the negative flag set.
    const bool Negative = StripNegativeSign(Time);
    Time = Time.trimmed();
    Item->SetNegativeTime(Negative);
    Item->SetLumpSumStr(Child(Node, u"LumpSum"));
    const TImportTimeForm Form = ImportTimeFormat(Time);
    // An invalid time does not reject the item: it is imported with time 0. The question appears
    // only while messages are wanted, and the answer No silences it for later items.
    if (Form == itfInvalid) {
        if (FShowIllegalTimeMessages
            && Prompt().Ask(QStringLiteral("Illegal Time Value: \"") + Time + QStringLiteral("\" set to zero\r\n\r\n\r\n")
                                + QStringLiteral("Show this message where appropriate for subsequent items?"),
                            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
                   == TPromptAnswer::No)
            FShowIllegalTimeMessages = false;
        Time = QStringLiteral("0");
    } else if (!Time.isEmpty()) {
        // The first valid, non-empty time sets the form for the run, and later ones are compared
        // with it. If the first is "90" and a later one "1:30", the warning appears. Empty and
        // invalid times take no part in this.
        if (FRunTimeForm == itfInvalid) {
            FRunTimeForm = Form;
        } else if (FRunTimeForm != Form && FRunTimeForm != TImportTimeForm(itfInvalid + 1)) {
            Prompt().ShowMessage(QStringLiteral("Multiple time formats encountered.\r\n\r\nValid formats are:\r\n")
                                     + TimeFormName(itfMinutes) + QStringLiteral(" (minutes, e.g. 90)\r\n")
                                     + TimeFormName(itfHours) + QStringLiteral(" (hours, e.g. 1.5)\r\n")
                                     + TimeFormName(itfHoursMinutes)
                                     + QStringLiteral(" (hours and minutes, e.g. 1:30)\r\n\r\n")
                                     + QStringLiteral("This file contains different formats, so incorrect time values "
                                                      "may be imported."),
                                 TPromptKind::Warning);
            // Warned once a run.
            FRunTimeForm = TImportTimeForm(itfInvalid + 1);
        }
    }
    // The text is read as minutes first, and the item itself converts those to the units it
    // stores.
    Item->SetTime(Item->ConvertRoutineTimeToUnits(ImportTimeToMinutes(Time)));

    Item->SetTaskCode(ImportedTaskCode(Child(Node, u"TaskCode"), false, *Item));
    Item->SetActivityCode(ImportedActivityCode(Child(Node, u"ActivityCode"), *Item));
    AssignImportedPhase(Item, Node);
    ApplyImportedCoding(*Item);

    Item->SetDocRef(Child(Node, u"DocRef"));
    bool Ok = false;
    const int Recover = Child(Node, u"Recoverability").trimmed().toInt(&Ok);
    // A missing value, or one that is not a whole number, means fully recoverable, while an
    // explicit "0" is kept as 0.
    Item->SetRecoverability(Ok ? Recover : 100);
    Item->SetPrintOut(Child(Node, u"PrintOut").trimmed().compare(u"true", Qt::CaseInsensitive) == 0);
    const QString Enhancement = Child(Node, u"Enhancement");
    // Set only when given, so that an absent element leaves the item's own default in place.
    if (!Enhancement.isEmpty())
        Item->SetEnhStr(Enhancement);
    Item->SetLAActivity(Child(Node, u"LAActivity"));
    AddImportedNotes(*Item, Node);

    // Comes last because an embedded disbursement without a phase takes over that of its
    // attendance, which must be final by then.
    for (TXmlNode c = Node.FirstChild(); c && !FAbortImportCancel; c = c.NextSibling())
        WalkWorkTree(c, Item);
}

// Follows the same order as the attendance builder, with the invoice date in place of the work
// date and no fee earner or time. Its children other than notes are read by name, not walked.
void TCMSIO::BuildPendingDisbursement(TXmlNode Node)
{
    auto* Item = static_cast<TPendingDisbursement*>(FTempDsbList->Add(nullptr, -1));
    const QString Date = Child(Node, u"InvoiceDate");
    Item->SetInvoiceDateStr(Date);
    if (TPart* Part = ProposePart(Node, Date))
        Item->SetProposedPartID(int32_t(Part->krID()));
    const QString Activity = ImportedActivity(Node);
    Item->SetCMSActivity(Activity);
    const QString Description = Child(Node, u"Description");
    Item->SetDescription(Description);
    Item->SetAmountStr(Child(Node, u"Amount"));
    Item->SetVATStr(Child(Node, u"VAT"));
    Item->SetProposedLocation(ImportedLocation(Node, true, Description, Activity));
    Item->SetProposedPartyID(int32_t(FindOrCreateParty(Child(Node, u"Party").trimmed(), Description, FCreateParties)));
    const QString Counsel = Child(Node, u"Counsel").trimmed();
    // Counsel is assigned whenever one is named, as there is no fee earner to take precedence. An
    // unknown name is added to the bill first.
    if (IsCounselName(Counsel) && TheBill) {
        if (TheBill->FindCAIndex(Counsel) < 0)
            TheBill->AddCounselNamed(Counsel);
        Item->SetCounselAssignmentIndex(TheBill->FindCAIndex(Counsel));
    }
    Item->SetEntryNoStr(Child(Node, u"EntryNo"));
    const QString Percentage = Child(Node, u"Percentage");
    if (!Percentage.isEmpty())
        Item->SetPercentageStr(Percentage);
    Item->SetPayee(Child(Node, u"Payee"));
    Item->SetInvoiceNo(Child(Node, u"InvoiceNo"));
    Item->SetDatePaidStr(Child(Node, u"DatePaid"));
    Item->SetDisbTypeOther(Child(Node, u"DisbTypeOther"));
    Item->SetDocRef(Child(Node, u"DocRef"));
    bool Ok = false;
    const int Recover = Child(Node, u"Recoverability").trimmed().toInt(&Ok);
    Item->SetRecoverability(Ok ? Recover : 100);
    Item->SetDisbGroup(Child(Node, u"DisbGroup"));
    Item->SetDisbType(Child(Node, u"DisbType"));
    // The argument true lets four-character US task codes through unconverted. The expense code
    // goes into the activity code on the next line, since an item has one field for both.
    Item->SetTaskCode(ImportedTaskCode(Child(Node, u"TaskCode"), true, *Item));
    Item->SetActivityCode(ImportedExpenseCode(Child(Node, u"ExpenseCode"), *Item));
    AssignImportedPhase(Item, Node);
    ApplyImportedCoding(*Item);
    AddImportedNotes(*Item, Node);
}

// The disbursement goes straight into the attendance's own list, not the temporary list of
// disbursements, and shares its fate. It gets no part, location, party or counsel of its own, and
// no automatic coding.
void TCMSIO::BuildEmbeddedDisbursement(TXmlNode Node, TAttendance* Att)
{
    auto* Item = static_cast<TDisbursement*>(Att->Disbursements()->Add(nullptr, -1));
    Item->SetInvoiceDateStr(Child(Node, u"InvoiceDate"));
    Item->SetAmountStr(Child(Node, u"Amount"));
    Item->SetVATStr(Child(Node, u"VAT"));
    Item->SetEntryNoStr(Child(Node, u"EntryNo"));
    AssignImportedPhase(Item, Node);
    // Only a disbursement left without a phase takes the attendance's; a phase of its own is kept.
    if (Item->ActualPhase() == 0 && Att->ActualPhase() != 0)
        Item->SetActualPhase(Att->ActualPhase());
    // Narrower rules than a disbursement's own: no letter forms, no
    // guesses; what is not a code of its kind is dropped.
    QString Task = Child(Node, u"TaskCode").trimmed();
    // A US code is always converted here, unlike in a disbursement of its own. Longer texts are
    // looked up as names and shorter ones as short codes; four characters are taken as a code
    // already.
    if (TCodeLookup::CodeType(Task) == uctUSTask)
        Task = TCodeLookup::JCodeEquivalent(Task);
    else if (Task.size() > 4)
        Task = TCodeLookup::TaskCode(Task);
    else if (!Task.isEmpty() && Task.size() < 4)
        Task = TCodeLookup::NewBillCodeToJCode(Task);
    // The check comes after all conversions, so it also removes the result of a lookup that found
    // nothing or gave another kind of code. The item then has no task code rather than a wrong
    // one.
    if (TCodeLookup::CodeType(Task) != uctUKTask)
        Task.clear();
    Item->SetTaskCode(Task.toUpper());
    QString Expense = Child(Node, u"ExpenseCode").trimmed();
    if (Expense.size() > 4)
        Expense = TCodeLookup::ActivityExpenseCode(Expense);
    else if (!Expense.isEmpty() && Expense.size() < 4)
        Expense = TCodeLookup::NewBillCodeToJCode(Expense);
    // As with the task code, a text that did not end up as an expense code is dropped; an activity
    // code given by mistake is removed too.
    if (TCodeLookup::CodeType(Expense) != uctExpense)
        Expense.clear();
    Item->SetActivityCode(Expense);
    Item->SetDescription(Child(Node, u"Description"));
    AddImportedNotes(*Item, Node);
}
