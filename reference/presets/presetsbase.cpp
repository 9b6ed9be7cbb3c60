/*
 * Holds the lookup and default-filling half of the preset store: pick lists of names, and rules
 * that tie a keyword to a code, a phase number or a data type. The Default methods append the
 * built-in entries through small shared helpers, and ClearBaseLists empties the lists again. The
 * location rules are read in both directions, from an entry's text to the part of a bill it
 * belongs to and from that part back to a text, and in both the first matching rule wins, so list
 * order is part of the data. CurrentPresets gives callers the installed store, or an empty one
 * when none is installed.
 */
#include "reference/presets/presetsbase.h"

#include "core/framework/karvell.h"

#include <initializer_list>

TkrPresetsBase::TkrPresetsBase(TGridObject* aParent) : TkrObj(aParent)
{
    // Sorting is switched on while both lists are still empty, so it is in force before any entry
    // arrives. None of the Default methods runs here: a new object has no built-in entries until a
    // caller asks for them.
    FAbbreviations.SetSorted(true);
    FCLSAbbreviations.SetSorted(true);
}

TkrPresetsBase::~TkrPresetsBase() = default;

// Ties the class to its parent TkrObj and to its name. ClassType returns the same record through a
// virtual call, so a derived class has to override it to report itself.
const TkrClassInfo& TkrPresetsBase::StaticClass()
{
    return kr::ClassInfoFor<TkrPresetsBase, TkrObj>("TkrPresetsBase");
}
const TkrClassInfo& TkrPresetsBase::ClassType() const { return StaticClass(); }

// Part of emptying the whole store; entries go, while the list objects themselves stay usable. A
// list added to the class must be named here too, or its old entries survive a clear and the next
// defaults are appended after them.
void TkrPresetsBase::ClearBaseLists()
{
    FAbbreviations.Clear();
    FCLSAbbreviations.Clear();
    // The lists hold different entry types, so their addresses have no common pointer type to
    // deduce. Naming TkrPresetListBase* in the initializer list converts each one to the shared
    // base.
    for (TkrPresetListBase* List : std::initializer_list<TkrPresetListBase*>{
             &FParties, &FAttendances, &FDisbursements, &FPartyStatus, &FCertificates, &FCertificateGroups,
             &FAutoPhases, &FAutoTasks, &FAutoActivities, &FAutoExpenses, &FDisbTypes, &FAutoCodesGeneral,
             &FAutoCodesProcStep, &FAutoCodesParty, &FAutoCodesAdditionalInfo, &FSASHearingTypes,
             &FNOCInstruments, &FCaseTypes, &FAttsLocations, &FDisbsLocations})
        List->Clear();
}

// Lookups

namespace {

// Finds the data type for a text by looking for each rule's description inside S, not the other
// way round, ignoring case. Rules are tried in list order and the first hit ends the search, so a
// longer phrase must stand before a shorter one it contains. A text that no rule matches, an empty
// one included, gives dtFiles.
template <class List>
TkrDataType FirstLocation(const List& Rules, const QString& S)
{
    // QString::contains is true for an empty search string, so without the isEmpty test a rule
    // with a blank description would match every text and hide all the rules after it.
    for (const TLocationPreset& Rule : Rules)
        if (!Rule.Description().isEmpty() && S.contains(Rule.Description(), Qt::CaseInsensitive))
            return Rule.DataType();
    return dtFiles;
}

// The reverse of FirstLocation: the description of the first rule with this data type. Where
// several rules share a type, the earliest supplies the wording; with the default attendance rules
// dtDocuments gives "Perusal". A type without a rule gives an empty string.
template <class List>
QString LocationText(const List& Rules, TkrDataType DT)
{
    for (const TLocationPreset& Rule : Rules)
        if (Rule.DataType() == DT)
            return Rule.Description();
    return QString();
}

// Compares whole strings, ignoring case but not surrounding spaces. B is read as Latin-1, so the
// names passed in should stay plain ASCII.
bool SameName(const QString& A, const char* B) { return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0; }

} // namespace

// Narrows the rule's answer. The five general party-work types for calls, letters and emails
// become their standard counterparts, because a long item has already been caught by its own rule.
// With the default rules "Telephone Call" finds dtPartyWorkTC and returns dtPartyWorkStandardTCs,
// while "Long Telephone Call" returns dtPartyWorkLongTCs unchanged.
TkrDataType TkrPresetsBase::AttsDataType(const QString& S) const
{
    switch (const TkrDataType DT = FirstLocation(FAttsLocations, S)) {
    case dtPartyWorkTC: return dtPartyWorkStandardTCs;
    case dtPartyWorkLO: return dtPartyWorkStandardLOs;
    case dtPartyWorkEO: return dtPartyWorkStandardEOs;
    case dtPartyWorkLI: return dtPartyWorkStandardLIs;
    case dtPartyWorkrLO: return dtPartyWorkStandardRLOs;
    default: return DT;
    }
}

// Compares with the type stored in the rule, before the narrowing done by AttsDataType. With the
// default rules dtPartyWorkTC gives "Telephone Call", but dtPartyWorkStandardTCs gives an empty
// string.
QString TkrPresetsBase::AttsDataTypeStr(TkrDataType DT) const { return LocationText(FAttsLocations, DT); }
TkrDataType TkrPresetsBase::DisbsDataType(const QString& S) const { return FirstLocation(FDisbsLocations, S); }
QString TkrPresetsBase::DisbsDataTypeStr(TkrDataType DT) const { return LocationText(FDisbsLocations, DT); }

// A name is valid when no certificate in the list bears it yet, whatever the case of its letters.
// The entry being edited is compared as well if it is in the list, so its own unchanged name gives
// false. An empty name passes unless some entry has an empty description.
bool TkrPresetsBase::ValidCertificateName(const QString& S) const
{
    const QString Upper = S.toUpper();
    for (const TValuePreset& Certificate : FCertificates)
        if (Certificate.Description().toUpper() == Upper)
            return false;
    return true;
}

// Recognised by its text alone, as are the three checks below. A certificate or group given
// another name is no longer recognised, so these literals must agree with the names used in the
// lists.
bool TkrPresetsBase::IsSingleFigureCertificate(const QString& Name)
{
    return SameName(Name, "Payments on account (single figure)");
}
bool TkrPresetsBase::IsCOPCertificate(const QString& Name)
{
    return SameName(Name, "No Fixed Costs Taken") || SameName(Name, "Certify Castings");
}
// The comparison covers the whole name, so "Court Of Protection (short)" is not matched here and
// has its own check.
bool TkrPresetsBase::IsCOPCertificateGroup(const QString& Name) { return SameName(Name, "Court Of Protection"); }
bool TkrPresetsBase::IsCOPShortCertificateGroup(const QString& Name)
{
    return SameName(Name, "Court Of Protection (short)");
}

// Default pick lists and rules

namespace {

void AddNames(TkrPresetList<TkrPreset>& List, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
        List.AddNew()->SetDescription(QString::fromUtf8(Name));
}

// The first text of each pair is the keyword, kept as the entry's description, and the second is
// the value it leads to.
void AddValues(TkrPresetList<TValuePreset>& List, std::initializer_list<std::pair<const char*, const char*>> Rules)
{
    for (const auto& [Keyword, Value] : Rules) {
        TValuePreset* Rule = List.AddNew();
        Rule->SetDescription(QString::fromUtf8(Keyword));
        Rule->SetValue(QString::fromUtf8(Value));
    }
}

// Serves the task, activity and expense lists, whose entry types differ but all offer SetCode; T
// is deduced from the list passed in.
template <class T>
void AddCodes(TkrPresetList<T>& List, std::initializer_list<std::pair<const char*, const char*>> Rules)
{
    for (const auto& [Keyword, Code] : Rules) {
        T* Rule = List.AddNew();
        Rule->SetDescription(QString::fromUtf8(Keyword));
        Rule->SetCode(QString::fromLatin1(Code));
    }
}

void AddLocations(TkrPresetList<TLocationPreset>& List, std::initializer_list<std::pair<const char*, TkrDataType>> Rules)
{
    for (const auto& [Text, DT] : Rules) {
        TLocationPreset* Rule = List.AddNew();
        Rule->SetDescription(QString::fromLatin1(Text));
        Rule->SetDataType(DT);
    }
}

} // namespace

void TkrPresetsBase::DefaultParties()
{
    AddNames(FParties, {"Applicant", "Claimant", "Client", "Counsel", "Court", "Defendant", "Legal Aid Agency",
                        "Medical Expert", "Respondent"});
}

void TkrPresetsBase::DefaultAttendances()
{
    AddNames(FAttendances, {"Engaged", "Conference", "Attending Client", "Discussions with other parties",
                            "Telephone Conference with Counsel", "Travelling", "Waiting", "Travelling & waiting"});
}

void TkrPresetsBase::DefaultDisbursements()
{
    AddNames(FDisbursements, {"Paid fee to Counsel", "Paid travel expenses", "Paid parking", "Paid Court fee",
                              "Paid fee for report", "Paid fee for medical notes"});
}

void TkrPresetsBase::DefaultPartyStatus()
{
    AddNames(FPartyStatus,
             {"Claimant", "Petitioner", "Applicant", "Appellant", "Defendant", "Respondent", "Third Party"});
}

// The legal-aid rules name their activities by code: a work item takes a
// three-letter activity as its code, and a code says more than its
// description can ("aex", the expert witness, and "awi" share the
// description "Attendance upon witness").
void TkrPresetsBase::DefaultAutoCodesGeneral()
{
    AddValues(FAutoCodesGeneral,
              {{"pleading", "dpl"},     {"defence", "dpl"},     {"claim", "dpl"},     {"statement", "dst"},
               {"affidavit", "daf"},    {"agreement", "dag"},   {"attendance", "dan"}, {"application", "dap"},
               {"bill", "dbl"},         {"consent", "dcn"},     {"order", "dcn"},     {"review", "dfl"},
               {"reviewing", "dfl"},    {"file", "dfl"},        {"expert", "rex"},    {"medical", "rmd"},
               {"opinion", "rop"},      {"welfare", "rwe"},     {"instructions", "dic"}, {"counsel", "dic"},
               {"notice", "dno"},       {"research", "res"}});
}

void TkrPresetsBase::DefaultAutoCodesProcStep()
{
    AddValues(FAutoCodesProcStep, {{"directions", "hdi"}, {"interlocutory", "hin"}, {"trial", "hfn"}});
}

// The same keyword may lead to another code here than in the general list: "counsel" gives "aco"
// here and "dic" there, "expert" gives "aex" here and "rex" there. The lists must therefore not be
// merged.
void TkrPresetsBase::DefaultAutoCodesParty()
{
    AddValues(FAutoCodesParty, {{"client", "acl"},
                                {"defendant", "aos"},
                                {"claimant", "aos"},
                                {"petitioner", "aos"},
                                {"respondent", "aos"},
                                {"appellant", "aos"},
                                {"witness", "awi"},
                                {"expert", "aex"},
                                {"counsel", "aco"},
                                {"court", "act"},
                                {"site", "asi"}});
}

// These entries carry a description only, with no value beside it, unlike the rules in the three
// code lists above.
void TkrPresetsBase::DefaultAutoCodesAdditionalInfo() { AddNames(FAutoCodesAdditionalInfo, {"AOT", "ROT", "HOT", "OOT"}); }
void TkrPresetsBase::DefaultSASHearingTypes() { AddNames(FSASHearingTypes, {"Interlocutory", "Trial"}); }

void TkrPresetsBase::DefaultNOCInstruments()
{
    AddNames(FNOCInstruments, {"Order", "Judgment", "Notice of Acceptance of Payment into Court"});
}

void TkrPresetsBase::DefaultCaseTypes() { AddNames(FCaseTypes, {"Care", "Family", "Housing", "Personal Injury"}); }

void TkrPresetsBase::DefaultAttsLocations()
{
    // The order matters. "Long Letter Out" contains "Letter Out", so the long forms come first;
    // otherwise a long letter would end up as a standard one. "Preparation" stands twice on
    // purpose of lookup direction: as a text it always meets the first rule and gives dtDocuments,
    // while the second rule lets dtPartyWorkPrep be turned back into "Preparation".
    AddLocations(FAttsLocations, {{"Perusal", dtDocuments},
                                  {"Drafting", dtDocuments},
                                  {"Preparation", dtDocuments},
                                  {"Attendance", dtPartyWorkAtts},
                                  {"Long Telephone Call", dtPartyWorkLongTCs},
                                  {"Long Letter Out", dtPartyWorkLongLOs},
                                  {"Long Letters Out", dtPartyWorkLongLOs},
                                  {"Long Email", dtPartyWorkLongEOs},
                                  {"Long Letter In", dtPartyWorkLongLIs},
                                  {"Long Letters In", dtPartyWorkLongLIs},
                                  {"Preparation", dtPartyWorkPrep},
                                  {"Telephone Call", dtPartyWorkTC},
                                  {"Letter Out", dtPartyWorkLO},
                                  {"Letters Out", dtPartyWorkLO},
                                  {"Letter In", dtPartyWorkLI},
                                  {"Letters In", dtPartyWorkLI},
                                  {"Email Out", dtPartyWorkEO},
                                  {"Emails Out", dtPartyWorkEO},
                                  {"Hearing", dtProcStepAtts},
                                  {"Travelling", dtTWAtts}});
}

void TkrPresetsBase::DefaultDisbsLocations()
{
    // A text that names both takes the first rule: "Counsel and Expert" gives dtProcStepDisbs. One
    // that names neither falls back to dtFiles.
    AddLocations(FDisbsLocations, {{"Counsel", dtProcStepDisbs}, {"Expert", dtPartyWorkDisbs}});
}

void TkrPresetsBase::DefaultAutoPhases()
{
    // Phases are numbers, so these rules do not go through AddCodes. "pre trial review" contains
    // "trial" and stands ahead of it: a search that takes the first match in list order gets 100
    // rather than 120.
    static constexpr std::pair<const char*, int32_t> Rules[] = {
        {"pre-action", 20},  {"pre action", 20},        {"issue", 30},       {"pleading", 30},
        {"defence", 30},     {"statement of claim", 30}, {"case management conference", 50},
        {"disclosure", 70},  {"discovery", 70},          {"inspection", 70},  {"list of documents", 70},
        {"witness", 80},     {"expert", 90},             {"pre trial review", 100}, {"ptr", 100},
        {"trial", 120},      {"settlement", 130},        {"adr", 130},        {"negotiation", 130}};
    for (const auto& [Keyword, ID] : Rules) {
        TPhaseValuePreset* Rule = FAutoPhases.AddNew();
        Rule->SetDescription(QString::fromLatin1(Keyword));
        Rule->SetPhaseID(ID);
    }
}

void TkrPresetsBase::DefaultAutoTasks()
{
    // Some keywords contain others, such as "budget" in "budgeting" and "disclosure" in
    // "e-disclosure". These pairs share a code, so it makes no difference which one is met first;
    // changing the code of one means changing the other.
    AddCodes(FAutoTasks, {{"funding", "JA10"},
                          {"precedent H", "JB30"},
                          {"budgeting", "JB40"},
                          {"budget", "JB40"},
                          {"fact", "JC10"},
                          {"legal issues", "JC20"},
                          {"strategy", "JC20"},
                          {"pre-action protocol", "JC30"},
                          {"letter before action", "JC30"},
                          {"mediation", "JD10"},
                          {"settlement", "JD20"},
                          {"part 36", "JD20"},
                          {"ADR", "JD20"},
                          {"statement of case", "JE10"},
                          {"particulars of claim", "JE10"},
                          {"statement of claim", "JE10"},
                          {"petition", "JE10"},
                          {"further information", "JE30"},
                          {"amendment", "JE40"},
                          {"disclosure", "JF10"},
                          {"discovery", "JF10"},
                          {"inspection", "JF40"},
                          {"list of documents", "JF10"},
                          {"e-disclosure", "JF10"},
                          {"electronic disclosure", "JF10"},
                          {"witness statement", "JG10"},
                          {"affidavit", "JG10"},
                          {"witness summons", "JG10"},
                          {"expert", "JH10"},
                          {"report", "JH10"},
                          {"CMC", "JI10"},
                          {"case management conference", "JI10"},
                          {"PTR", "JI20"},
                          {"pre trial review", "JI20"},
                          {"strike out", "JI30"},
                          {"summary judgment", "JI30"},
                          {"default judgment", "JI30"},
                          {"injunction", "JI40"},
                          {"committal", "JI40"},
                          {"security for costs", "JI70"},
                          {"trial bundle", "JJ10"},
                          {"preparation for trial", "JJ20"}});
}

void TkrPresetsBase::DefaultAutoActivities()
{
    // Word forms are listed separately where one does not contain the other: "revise" is not found
    // in "revising". Forms of one verb can also carry different codes, as "prepare" has A101 and
    // "preparing" A103.
    AddCodes(FAutoActivities,
             {{"plan", "A101"},         {"prepare", "A101"},     {"noting", "A101"},       {"formulating", "A101"},
              {"diarising", "A101"},    {"research", "A102"},    {"draft", "A103"},        {"drafting", "A103"},
              {"revise", "A103"},       {"revising", "A103"},    {"amend", "A103"},        {"amending", "A103"},
              {"finalising", "A103"},   {"preparing", "A103"},   {"completing", "A103"},   {"review", "A104"},
              {"analyze", "A104"},      {"analyzing", "A104"},   {"perusing", "A104"},     {"perusal", "A104"},
              {"considering", "A104"},  {"going through", "A104"}, {"checking", "A104"},   {"internal", "A105"},
              {"inter fee earner", "A105"}, {"client", "A106"},  {"opponent", "A107"},     {"other side", "A107"},
              {"collate", "A110"},      {"collating", "A110"},   {"copying", "A110"},      {"filing", "A110"},
              {"witness", "A113"},      {"expert", "A114"},      {"attend", "A109"},       {"travel", "A112"},
              {"waiting", "A112"}});
}

void TkrPresetsBase::DefaultAutoExpenses()
{
    // Keywords are independent of those in the other lists: "expert" is X144 here, A114 among the
    // activities and JH10 among the tasks.
    AddCodes(FAutoExpenses, {{"travel", "X114"},
                             {"court fee", "X117"},
                             {"ATEI", "X125"},
                             {"insurance", "X125"},
                             {"witness", "X126"},
                             {"transcript", "X128"},
                             {"medical record", "X130"},
                             {"investigator", "X133"},
                             {"mediator", "X134"},
                             {"arbitrator", "X134"},
                             {"counsel", "X135"},
                             {"expert", "X144"},
                             {"translation", "X139"},
                             {"translator", "X139"}});
}

namespace kr {

// Reads a decimal whole number leniently: " 12 " gives 12 and "-5" gives -5, while an empty text,
// "12a" or a number too large for an int gives 0. A caller cannot tell a stored 0 from a text that
// failed to convert.
int32_t PresetInteger(const QString& Text)
{
    bool Ok = false;
    const int32_t Value = Text.trimmed().toInt(&Ok);
    return Ok ? Value : 0;
}

// Always returns a usable reference, so callers need no null test. The fallback has no entries:
// every location text then gives dtFiles and every certificate name counts as unused. Fetch the
// reference anew rather than keeping it, since the installed store is looked up on each call.
const TkrPresetsBase& CurrentPresets()
{
    static const TkrPresetsBase Empty;
    const TkrPresetsBase* Installed = Karvell->PresetsBase();
    return Installed ? *Installed : Empty;
}

} // namespace kr
